/*
 * Translates between keys and the characters they type. Both directions search the same table, so
 * a listed letter or digit always comes back as the key it started from.
 */
#include "ports/input_event.h"

namespace {
// Every key that types a character, in no order the enum must keep.
constexpr struct {
    Key key;
    char c;
} CHARS[] = {
    {Key::A, 'a'}, {Key::B, 'b'}, {Key::C, 'c'}, {Key::D, 'd'}, {Key::E, 'e'}, {Key::F, 'f'}, {Key::G, 'g'},
    {Key::H, 'h'}, {Key::I, 'i'}, {Key::J, 'j'}, {Key::K, 'k'}, {Key::L, 'l'}, {Key::M, 'm'}, {Key::N, 'n'},
    {Key::O, 'o'}, {Key::P, 'p'}, {Key::Q, 'q'}, {Key::R, 'r'}, {Key::S, 's'}, {Key::T, 't'}, {Key::U, 'u'},
    {Key::V, 'v'}, {Key::W, 'w'}, {Key::X, 'x'}, {Key::Y, 'y'}, {Key::Z, 'z'}, {Key::Num0, '0'},
    {Key::Num1, '1'}, {Key::Num2, '2'}, {Key::Num3, '3'}, {Key::Num4, '4'}, {Key::Num5, '5'}, {Key::Num6, '6'},
    {Key::Num7, '7'}, {Key::Num8, '8'}, {Key::Num9, '9'},
};
}  // namespace

char key_char(Key k) {
    for (const auto& row : CHARS)
        if (row.key == k) return row.c;
    return 0;
}

Key key_of_char(char c) {
    // The table holds lower case only, so 'Q' is folded to 'q' first and both give Key::Q.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    for (const auto& row : CHARS)
        if (row.c == c) return row.key;
    // Unlisted characters end here, 0 among them.
    return Key::Other;
}
