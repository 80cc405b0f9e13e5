/*
 * Maps unit symbols to their positions in the scale and back, by searching the label list in
 * order.
 */
#include "model/mesures/TabMesure.h"

#include <algorithm>

TabMesure::TabMesure(int decalageGauche, int decalageDroite, std::vector<std::string> label,
                     std::string reference, int nbColonnes)
    : _decalageGauche(decalageGauche), _decalageDroite(decalageDroite), _label(std::move(label)),
      _reference(std::move(reference)), _nbColonnes(nbColonnes) {}

int TabMesure::getIndexUnite(const std::string& symbole) const {
    auto it = std::find(_label.begin(), _label.end(), symbole);
    return it == _label.end() ? -1 : static_cast<int>(it - _label.begin());
}

std::optional<std::string> TabMesure::getUniteOfIndex(int index) const {
    // The test comes before the cast, which would turn a negative into a huge index;
    // getIndexUnite's -1 thus gives no value.
    if (index < 0 || index >= getLongueur()) return std::nullopt;
    return _label[static_cast<std::size_t>(index)];
}
