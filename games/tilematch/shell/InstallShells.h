// Joins the matching modes' shells to the app: their loading popups.
#pragma once

void InstallTileMatchShells();
