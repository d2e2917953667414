// Joins the block puzzle to the shell.
#pragma once

void InstallBlockPuzzle();
