/*
 * Defines the shared body values once, with their zero start.
 */
#include "Uebergabewerte.h"

int Uebergabewerte::uebergabekal = 0;
int Uebergabewerte::uebergabekalunbereinigt = 0;
float Uebergabewerte::uebergabegroesse = 0;
float Uebergabewerte::uebergabegewicht = 0;
