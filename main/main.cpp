#include "main/Wiring.h"

int main() {
    InstallFloors();
}
