#include "main/Wiring.h"

void InstallFloors() {}
