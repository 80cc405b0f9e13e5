#pragma once
// The about and more-apps panels, over the main menu behind a light veil: they grow in from
// half their size and shrink away when closed.
#include "platform/Ecran.h"
#include "screens/Contrats.h"

class PanneauMenu : public platform::Ecran {
public:
    enum class Sujet { APropos, AutresApplis };

    // ferme runs once the panel has gone.
    PanneauMenu(platform::Scene& scene, QSizeF taille, Sujet sujet, platform::Rappel ferme);
    ~PanneauMenu() override;

    // showAPropos and showMoreApplis.
    void ouvre();
    void ferme();
    void materialize2(int carte);
    void supprimeMaterialize(int carte);

    QQuickItem* panneau() const { return panneau_; }
    QQuickItem* fondTrans() const { return fondTrans_; }

private:
    void addFondTrans();
    void arme();

    Sujet sujet_;
    platform::Rappel ferme_;
    QPointer<QQuickItem> panneau_, fondTrans_;
    double echelle_ = 1;
    int ecoute_ = 0;
    QPointF pointeur_; // where the pointer was last seen, in scene coordinates
};
