#pragma once
// A unit scale: the unit symbols of one quantity, largest first, and the margins that the
// random draws use. Never changes after construction.
#include <optional>
#include <string>
#include <vector>

class TabMesure {
public:
    TabMesure(int decalageGauche, int decalageDroite, std::vector<std::string> label,
              std::string reference, int nbColonnes);

    const std::string& getUniteReference() const { return _reference; }
    int getIndexReference() const { return getIndexUnite(_reference); }
    // -1 when the symbol is not a label; the empty text finds the masses' empty label.
    int getIndexUnite(const std::string& symbole) const;
    // No value outside 0 .. count - 1 (distinct from the empty label).
    std::optional<std::string> getUniteOfIndex(int index) const;
    int getDecalG() const { return _decalageGauche; }
    int getDecalD() const { return _decalageDroite; }
    int getLongueur() const { return static_cast<int>(_label.size()); }
    const std::vector<std::string>& getValeurs() const { return _label; }
    int getNbColonnes() const { return _nbColonnes; }

private:
    int _decalageGauche;
    int _decalageDroite;
    std::vector<std::string> _label;
    std::string _reference;
    int _nbColonnes;
};
