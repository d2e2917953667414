#include "main/Wiring.h"

#include "framework/progression/InstallProgression.h"
#include "framework/services/InstallServices.h"

void InstallFloors() {
    zelto::InstallServices();
    zelto::InstallProgression();
}
