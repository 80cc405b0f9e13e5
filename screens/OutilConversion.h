#pragma once
// The conversion tool of one quantity: the pupil types a measure on the tool's unit keypad, sees
// it placed in the conversion table and drags over the table to read it in every other unit.
// The frame shows the screen's bar and view and starts the tool; the tool owns its keypad, its
// table model and the tracking of the pointer.
#include <QPointer>
#include <QQuickItem>
#include <QSizeF>

#include <array>
#include <memory>
#include <vector>

#include "model/tableau/SaisieOutil.h"
#include "model/tableau/TableConversion.h"
#include "platform/Scene.h"
#include "screens/Contrats.h"

class OutilConversion {
public:
    // vue: the tool panel, placed; ecran: the display's size.
    OutilConversion(platform::Scene& scene, QQuickItem* vue, QSizeF ecran,
                    const tableau::Quantite& q);
    ~OutilConversion();
    OutilConversion(const OutilConversion&) = delete;
    OutilConversion& operator=(const OutilConversion&) = delete;

    // The screen's own set-up: options off, table cleared, "?" in the entry, the keypad in.
    void ouvre();
    // The screen leaves: nothing answers any more and the keypad fades out with the rest.
    void sort(int ms);

    void initClavier();
    void appuieToucheNum(int chiffre);
    void appuieVirgule();
    void appuieBack();
    void appuieUnite(int touche);
    void appuieValide();
    void effaceSaisie();
    void chooseC1();
    void chooseC2();
    // From the keyboard: the marker one unit to the left (-1) or right (+1).
    void deplaceMarque(int sens);

    // What the screen tests look at.
    QQuickItem* clavier() const { return clavier_; }
    bool hasClavier() const { return hasClavier_; }
    bool nombreValide() const { return valide_; }
    const tableau::TableConversion& table() const { return table_; }
    const tableau::SaisieOutil& saisie() const { return saisie_; }
    const VueOutil& parties() const { return vue_; }
    QQuickItem* touche(const char* nom) const;

private:
    struct Touche {
        QPointer<QQuickItem> item, fond, val, cube;
        QColor fondRepos;
    };
    void afficheSaisie();
    void affiche(); // the table, the marker and the line, from the model
    void removeClavier();
    void clickTab();
    void stopClickTab();
    void configMarque();
    // A key's answer: its face (and its label, for a unit key) flashes, then returns to rest.
    void eclaire(Touche& t, const QColor& fond);
    void activeValide();

    platform::Scene& scene_;
    QPointer<QQuickItem> panneau_;
    QSizeF ecran_;
    const tableau::Quantite& q_;
    tableau::TableConversion table_;
    tableau::SaisieOutil saisie_;
    VueOutil vue_;
    std::vector<QPointer<QQuickItem>> cellules_;
    QPointer<QQuickItem> clavier_;
    std::vector<QPointer<QQuickItem>> claviers_; // every keypad still on screen, leaving or not
    std::vector<Touche> touches_; // of clavier_: digits, units, comma, delete, validate
    bool hasClavier_ = false;
    bool valide_ = false; // a number has been validated since the last new entry
    int rangAffiche_ = -1;
    QPointF pointeur_;
    int ecouteAppui_ = 0, ecouteMouvement_ = 0, ecouteRelache_ = 0, tick_ = 0;
    std::shared_ptr<int> vie_ = std::make_shared<int>(0); // completions outliving the tool
};
