#pragma once
// The category menu of one quantity: its white panel, its buttons (lessons, tool, exercises) and
// the back button.
#include <functional>

#include "model/menus/Menus.h"
#include "platform/Ecran.h"

class MenuCategorie : public platform::Ecran {
public:
    // ouvre runs with the row of the button pressed, as the menu starts to leave; retour once the
    // menu has gone after its back button.
    MenuCategorie(platform::Scene& scene, QSizeF taille, int categorie,
                  std::function<void(const EntreeMenu&)> ouvre, platform::Rappel retour);
    ~MenuCategorie() override;

    void chargeSousmenu();
    void activeBoutonsSousMenu();
    // Takes the menu away; apres runs once its objects are gone.
    void fermeSousmenu(platform::Rappel apres = {});
    void exitVersMenu();

    int categorie() const { return categorie_; }
    QQuickItem* panneau() const { return fondSousMenu_; }
    QQuickItem* menuCat() const { return menuCat_; }
    QQuickItem* btBack() const { return btBack_; }
    QQuickItem* bouton(const char* nom) const { return part(menuCat_, nom); }

private:
    int categorie_;
    std::function<void(const EntreeMenu&)> ouvre_;
    platform::Rappel retour_;
    QPointer<QQuickItem> fondSousMenu_, menuCat_, btBack_;
};
