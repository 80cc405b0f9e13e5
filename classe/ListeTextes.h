#pragma once
// A list of the window (the class's lines, a summary, the photos set aside) as its view reads
// it: rows of texts, each with the key it is sorted on. The window changes the rows that change,
// and its list view draws only the rows in sight, so that a long class costs no more per line
// than a short one.
#include <QAbstractListModel>
#include <QStringList>

#include <string>
#include <vector>

class ListeTextes : public QAbstractListModel {
    Q_OBJECT
public:
    struct Rangee {
        std::string cle;
        QStringList champs;
        QString nom; // what a screen reader says of the row's button, if it has one
        bool operator==(const Rangee&) const = default;
    };
    enum Role { Champs = Qt::UserRole + 1, Nom };

    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<Rangee>& rangees() const { return rangees_; }
    void insere(std::size_t place, Rangee rangee);
    void retire(std::size_t place);
    void ajoute(Rangee rangee) { insere(rangees_.size(), std::move(rangee)); }
    // Brought to these rows, both sorted on their keys: a row of the same key is rewritten only
    // when its texts changed, the others come and go at their places.
    void synchronise(std::vector<Rangee> rangees);
    void vide();

private:
    std::vector<Rangee> rangees_;
};
