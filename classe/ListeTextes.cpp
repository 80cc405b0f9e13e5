/*
 * Rows are kept in a plain vector, and each change to it is announced to the view between the
 * matching begin and end calls. insere and retire move single rows; synchronise builds on them to
 * reach a new sorted list with few changes.
 */
#include "classe/ListeTextes.h"

int ListeTextes::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rangees_.size());
}

QVariant ListeTextes::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Rangee& r = rangees_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return r.champs.value(0);
    case Champs:
        return r.champs;
    case Nom:
        return r.nom;
    default:
        return {};
    }
}

QHash<int, QByteArray> ListeTextes::roleNames() const {
    return {{Qt::DisplayRole, "texte"}, {Champs, "champs"}, {Nom, "nom"}};
}

void ListeTextes::insere(std::size_t place, Rangee rangee) {
    // A place past the end means the end.
    place = std::min(place, rangees_.size());
    const int i = static_cast<int>(place);
    beginInsertRows({}, i, i);
    rangees_.insert(rangees_.begin() + i, std::move(rangee));
    endInsertRows();
}

void ListeTextes::retire(std::size_t place) {
    if (place >= rangees_.size()) return;
    const int i = static_cast<int>(place);
    beginRemoveRows({}, i, i);
    rangees_.erase(rangees_.begin() + i);
    endRemoveRows();
}

// One walk through both lists. From keys a, c, d to b, c: a is retired, b inserted, c kept, and d
// falls in the last loop. Unsorted keys would make it retire rows still wanted.
void ListeTextes::synchronise(std::vector<Rangee> nouvelles) {
    std::size_t i = 0;
    for (Rangee& n : nouvelles) {
        while (i < rangees_.size() && rangees_[i].cle < n.cle)
            retire(i);
        if (i < rangees_.size() && rangees_[i].cle == n.cle) {
            if (!(rangees_[i] == n)) {
                rangees_[i] = std::move(n);
                const QModelIndex ici = index(static_cast<int>(i));
                Q_EMIT dataChanged(ici, ici);
            }
        } else {
            insere(i, std::move(n));
        }
        ++i;
    }
    while (rangees_.size() > i)
        retire(rangees_.size() - 1);
}

void ListeTextes::vide() {
    if (rangees_.empty()) return;
    beginResetModel();
    rangees_.clear();
    endResetModel();
}
