/*
 * Gives the shared static body values their single definition.
 */
#include "Koerperwerte.h"

int Koerperwerte::uebergabekal = 0;
int Koerperwerte::uebergabekalunbereinigt = 0;
float Koerperwerte::uebergabegroesse = 0;
float Koerperwerte::uebergabegewicht = 0;
