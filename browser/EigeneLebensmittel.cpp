#include "AppController.h"

void AppController::Fenster() {}

void AppController::LoescheneigeneLM() {}
