/*
 * Copies each figure into a process-wide variable of Koerperwerte; nothing is converted or
 * announced, so the last call wins until the next evaluation.
 */
#include "Koerperwerteuebergabe.h"

#include "Koerperwerte.h"

void Koerperwerteuebergabe::anthrouebergabe(int kal) {
    Koerperwerte::uebergabekal = kal;
}

void Koerperwerteuebergabe::anthrouebergabe2(int kal) {
    Koerperwerte::uebergabekalunbereinigt = kal;
}

void Koerperwerteuebergabe::anthrouebergabegewicht(float kg) {
    Koerperwerte::uebergabegewicht = kg;
}

void Koerperwerteuebergabe::anthrouebergabegroesse(float meter) {
    Koerperwerte::uebergabegroesse = meter;
}
