// Joins the colour chain to the shell: its loading popup, its purchase news and its challenge.
#pragma once

void InstallColourChain();
