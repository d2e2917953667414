// Joins the deal game to the shell.
#pragma once

void InstallDeal();
