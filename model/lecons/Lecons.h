#pragma once
// The twelve lessons as data: their pages, and for the table lessons the whole state of the
// table that each page sets. The player turns the pages without wrapping round; a page of a
// table lesson looks the same whichever way it was reached. Plain C++, no Qt.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/faits/Quantites.h"

namespace lecons {

// The table as a page sets it: the marker over the column of one unit (its symbol as the
// scale writes it, "" when hidden), the comma after that column, and one character a cell:
// a digit of the number, '+' for a zero the conversion added, '.' for an empty cell.
struct TableauPage {
    std::string_view marque;
    bool virgule = false;
    std::string_view cases;
};

struct Page {
    std::string_view titre;
    std::string_view texte;      // paragraphs separated by "\n"
    std::string_view image = {}; // a picture of views/images; "" for the category's own
    TableauPage tableau = {};    // table lessons only
};

struct Lecon {
    std::string_view vue; // the lesson's view, as the table of screens names it
    int categorie;        // 1 (lengths) to 5 (capacities)
    bool tableau;         // a table lesson: its pages set the conversion table
    std::span<const Page> pages;
};

// The twelve lessons, in the order of the table of screens.
std::span<const Lecon> lecons();
// The lesson shown by a view, or nullptr.
const Lecon* lecon(std::string_view vue);

// What the table shows on a page: the marker's column, place and names, the comma, the cells.
struct EtatTableau {
    bool marque = false;
    int rang = -1;             // the marker's column
    double x = 0;              // its place in the table's own coordinates
    std::string unite, uniteL; // short name (volumes: without the 3) and long name
    bool virgule = false;
    std::vector<std::string> cases; // one digit, or empty
    std::vector<bool> ajoutes;      // the zeros the conversion added, drawn as the tool draws them
};
// Empty everything, then set what the page says; the marker is hidden when its unit is not
// one of the table's.
EtatTableau etatTableau(const tableau::Quantite& q, const TableauPage& page);

// A text for the pupil's eyes: a number is joined to its groups and to the word after it by
// no-break spaces, so that no line breaks inside a measure.
std::string texteAffiche(std::string_view texte);

// The page being read, from 1; no wrap-around either way.
class Lecteur {
public:
    explicit Lecteur(int nbPages) : nb_(nbPages) {}
    int page() const { return page_; }
    int nbPages() const { return nb_; }
    bool premiere() const { return page_ <= 1; }
    bool derniere() const { return page_ >= nb_; }
    // False, and nothing changes, on the last (first) page.
    bool suivante();
    bool precedente();

private:
    int nb_;
    int page_ = 1;
};

} // namespace lecons
