#include "AppController.h"

void AppController::drucken() {}
