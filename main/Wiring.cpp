#include "main/Wiring.h"

#include "framework/services/InstallServices.h"

void InstallFloors() {
    zelto::InstallServices();
}
