/*
 * Hands the command line and two resource directories to the launcher.
 */
#include "app/launcher/launcher.h"

int main(int argc, char** argv) {
    return fz::runLauncher(argc, argv, {FZ_RES_DIR, FZ_GENERATED_RES_DIR});
}
