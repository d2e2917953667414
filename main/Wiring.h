// The one place that joins the floors: it fills the hooks that lower floors leave for higher ones.
#pragma once

// Once, before the first scene loads.
void InstallFloors();
