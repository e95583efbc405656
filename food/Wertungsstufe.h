#pragma once

// The three rating levels shared by the rating bars and the faces. The two views number them in
// opposite directions, so owners should convert through these helpers.
enum class Wertungsstufe { gut, mittel, schlecht };

// Colour code for WertungView::drawaRect: 3 green, 2 blue, 1 red.
constexpr int balkenfarbcode(Wertungsstufe stufe) {
    switch (stufe) {
    case Wertungsstufe::gut:
        return 3;
    case Wertungsstufe::mittel:
        return 2;
    case Wertungsstufe::schlecht:
        return 1;
    }
    return 0;
}

// Face number for FaceView::entscheidung: 1 first image ("smile"), 2 second, 3 third ("crie").
constexpr int gesichtsnummer(Wertungsstufe stufe) {
    switch (stufe) {
    case Wertungsstufe::gut:
        return 1;
    case Wertungsstufe::mittel:
        return 2;
    case Wertungsstufe::schlecht:
        return 3;
    }
    return 0;
}
