// tarnowvale-check-content: loads all content, and names the file and line of each thing wrong with it.
#include "engine/content/ContentCheck.h"

int main() {
    return ContentCheck::Run() ? 0 : 1;
}
