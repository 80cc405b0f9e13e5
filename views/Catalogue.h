// The facts that the drawings share with the program, read from its tables: the colours of the
// categories and of the answers, the colours of every text on every fill, the names of the
// quantities, the labels of the category menus.
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class Catalogue : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor juste READ juste CONSTANT)
    Q_PROPERTY(QColor faux READ faux CONSTANT)
    Q_PROPERTY(QColor neutre READ neutre CONSTANT)
    Q_PROPERTY(QColor jaune READ jaune CONSTANT)
    Q_PROPERTY(QColor fond READ fond CONSTANT)
    Q_PROPERTY(QColor panneau READ panneau CONSTANT)
    Q_PROPERTY(QColor encre READ encre CONSTANT)
    Q_PROPERTY(QColor encreDouce READ encreDouce CONSTANT)
    Q_PROPERTY(QColor trait READ trait CONSTANT)
    Q_PROPERTY(QColor bord READ bord CONSTANT)
    Q_PROPERTY(QColor lavis READ lavis CONSTANT)
    Q_PROPERTY(QColor justeTexte READ justeTexte CONSTANT)
    Q_PROPERTY(QColor fauxTexte READ fauxTexte CONSTANT)
    Q_PROPERTY(QColor neutreTexte READ neutreTexte CONSTANT)
    Q_PROPERTY(QColor chiffre READ chiffre CONSTANT)
    Q_PROPERTY(QColor lavisSansUnite READ lavisSansUnite CONSTANT)
public:
    explicit Catalogue(QObject* parent = nullptr) : QObject(parent) {}

    QColor juste() const;
    QColor faux() const;
    QColor neutre() const;
    QColor jaune() const;
    QColor fond() const;
    QColor panneau() const;
    QColor encre() const;
    QColor encreDouce() const;
    // Lines that only part things; the edge of a white control not chosen; the wash under the
    // pointer.
    QColor trait() const;
    QColor bord() const;
    QColor lavis() const;
    // The answers' colours as words on white.
    QColor justeTexte() const;
    QColor fauxTexte() const;
    QColor neutreTexte() const;
    // The conversion table: the digits of a number, the wash of a column without a unit.
    QColor chiffre() const;
    QColor lavisSansUnite() const;
    // The ink of the labels written on a fill.
    Q_INVOKABLE QColor encreSur(const QColor& fond) const;

    // Categories 1 to 5; the neutral colour and empty texts for any other number.
    Q_INVOKABLE QColor couleur(int categorie) const;
    Q_INVOKABLE QColor teinte(int categorie) const;     // darker: the quit button, unit buttons
    Q_INVOKABLE QColor vive(int categorie) const;       // big letters on the background
    Q_INVOKABLE QString nom(int categorie) const;       // "Longueurs"
    Q_INVOKABLE QString titreMenu(int categorie) const; // "Les longueurs"
    // Whether the menu of a category offers a button (btM0 .. btOutil, bt01 .. bt05), and its
    // label, "" where it offers no such button.
    Q_INVOKABLE bool offre(int categorie, const QString& bouton) const;
    Q_INVOKABLE QString libelle(int categorie, const QString& bouton) const;
    // The signs of the comparisons, in the order of their buttons: each a list of its symbol
    // and the words a reader says for it.
    Q_INVOKABLE QVariantList signesComparaison() const;
    // What a reader says for a text as the screen shows it, rich text allowed: numbers in
    // words, units in full ("2 dam³": "Deux décamètres cubes").
    Q_INVOKABLE QString parle(const QString& texte) const;
};
