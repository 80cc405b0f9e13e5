#pragma once
// The spoken form of a text as the screen shows it: what a voice or a screen reader says. Numbers
// are read as a French reader says them ("4 500 kg": "quatre mille cinq cents kilogrammes"),
// units in full with their powers, the signs = < > as words and the entry's "?" as "combien".
// Plain C++, no Qt.
//
// A unit symbol is read as a unit only where it follows a number, the entry's "?", the word
// "en", an article ("le cm", "des m"), the word "noté" ("l'hectare, noté ha"), where it carries
// its power (m², dm³), inside a list of units (a comma, "et", "ou", "puis" between two symbols,
// wherever the list starts: "on trouve t, q"), or where it stands alone as the whole text (a
// column's heading, a key). The symbol "a", which is also the verb, is the are only after a number,
// or after "en" when no word follows it ("convertir en a :", but "il en a deux"). Everywhere else
// a symbol is a word of the sentence and is left as it is.
#include <string>
#include <string_view>

namespace parole {

// A number as the screen writes it (groups of three digits separated by spaces, ordinary or
// no-break, a decimal comma) in words: "4 500" gives "quatre mille cinq cents", "0,05" gives
// "zéro virgule zéro cinq". The zeros that begin the decimals are each read; those before the
// integer part are not. With feminin, a final "un" is "une" (before "tonne").
std::string nombre(std::string_view texte, bool feminin = false);
// A unit of a measure takes the plural from 2 up: "1,5 kilogramme", "2 kilogrammes".
bool pluriel(std::string_view nombre);
// A unit's full name, its power included: "dam³" (or "dam3") gives "décamètre cube", in the
// plural "décamètres cubes"; "ha" gives "hectare". Empty when the symbol names no unit.
std::string unite(std::string_view symbole, bool pluriel = false);
// A measure: its number in words and its unit in full, agreed ("0,05", "q": "zéro virgule zéro
// cinq quintal"; "2 000 000", "t": "deux millions de tonnes").
std::string mesure(std::string_view nombre, std::string_view symbole);
// The text without the markup the views use (<br> as a space, <sup>3</sup> as ³, other tags
// dropped) and with its entities decoded (&nbsp; &lt; &gt; &amp; &quot; &#...;).
std::string enClair(std::string_view riche);
// What a reader says for a text as the screen shows it, rich text allowed.
std::string parle(std::string_view texte);

} // namespace parole
