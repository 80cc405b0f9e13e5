#pragma once
// The main menu: the icon bar, the title and the five category buttons.
#include <array>
#include <functional>
#include <memory>

#include "platform/Ecran.h"
#include "shell/PanneauMenu.h"

class MenuPrincipal : public platform::Ecran {
public:
    // choisit runs with the category's number (1 to 5) once the menu has gone; pret once it has
    // entered.
    MenuPrincipal(platform::Scene& scene, QSizeF taille, std::function<void(int)> choisit,
                  platform::Rappel pret = {});
    ~MenuPrincipal() override;

    void chargeMain();
    void touchBoutonMenu(int numero);
    void showAPropos() { ouvrePanneau(PanneauMenu::Sujet::APropos); }
    void showMoreApplis() { ouvrePanneau(PanneauMenu::Sujet::AutresApplis); }

    QQuickItem* bouton(int i) const { return boutons_[static_cast<std::size_t>(i)]; }
    QQuickItem* barreIcone() const { return barreIcone_; }
    QQuickItem* titre() const { return titre_; }
    PanneauMenu* panneau() const { return panneau_.get(); }

private:
    void survolBouton(int i, bool dessus);
    // The category buttons and the icon bar's two answer the pointer and the keyboard.
    void armeBoutons();
    void ouvrePanneau(PanneauMenu::Sujet sujet);

    std::function<void(int)> choisit_;
    platform::Rappel pret_;
    QPointer<QQuickItem> barreIcone_, titre_;
    std::array<QPointer<QQuickItem>, 5> boutons_;
    double coteBouton_ = 0;
    std::array<QPointF, 5> placeBouton_{}; // where each category button rests
    std::unique_ptr<PanneauMenu> panneau_;
};
