/*
 * Stores each value handed over in the matching process-wide variable of Uebergabewerte, unchanged
 * and unchecked, so that a later call replaces the earlier value.
 */
#include "Koerperwerteuebergabe.h"

#include "Uebergabewerte.h"

void Koerperwerteuebergabe::anthrouebergabe(int kal) {
    Uebergabewerte::uebergabekal = kal;
}

void Koerperwerteuebergabe::anthrouebergabe2(int kal) {
    Uebergabewerte::uebergabekalunbereinigt = kal;
}

void Koerperwerteuebergabe::anthrouebergabegewicht(float kg) {
    Uebergabewerte::uebergabegewicht = kg;
}

void Koerperwerteuebergabe::anthrouebergabegroesse(float meter) {
    Uebergabewerte::uebergabegroesse = meter;
}
