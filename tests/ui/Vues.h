// The screen that is up in a run of the program, and its views: null when that screen is not up.
#pragma once

#include <QQuickItem>

#include "shell/Application.h"
#include "shell/CadreExercice.h"
#include "shell/EcranBilan.h"
#include "shell/EcranConfiguration.h"
#include "shell/MenuCategorie.h"
#include "shell/MenuPrincipal.h"

// The class a view was made from.
inline QString classe(QQuickItem* vue) {
    // A null view gives an empty string, and so does one without a classeVue property, since an
    // invalid QVariant converts to an empty QString.
    return vue ? vue->property("classeVue").toString() : QString();
}

// Base of the structs that own a run: a must point to a live Application before an accessor is
// called, as the accessors follow it unchecked. Each call asks the application again, so after a
// change of screen a view is to be looked up anew rather than kept from before.
struct Vues {
    Application* a = nullptr;

    MenuPrincipal* principal() const { return a->ecran<MenuPrincipal>(); }
    MenuCategorie* sousMenu() const { return a->ecran<MenuCategorie>(); }
    EcranConfiguration* ecranConfig() const { return a->ecran<EcranConfiguration>(); }
    CadreExercice* cadre() const { return a->ecran<CadreExercice>(); }
    EcranBilan* ecranBilan() const { return a->ecran<EcranBilan>(); }

    // i counts from 0 while the callers' categories count from 1, so category 3 is boutonMenu(2).
    QQuickItem* boutonMenu(int i) const { return principal() ? principal()->bouton(i) : nullptr; }
    QQuickItem* menuCat() const { return sousMenu() ? sousMenu()->menuCat() : nullptr; }
    QQuickItem* btBack() const { return sousMenu() ? sousMenu()->btBack() : nullptr; }
    QQuickItem* configuration() const { return ecranConfig() ? ecranConfig()->vue() : nullptr; }
    QQuickItem* menuTop() const { return cadre() ? cadre()->menuTop() : nullptr; }
    QQuickItem* fondMenuTop() const { return cadre() ? cadre()->fondMenuTop() : nullptr; }
    QQuickItem* btQuitterExo() const { return cadre() ? cadre()->btQuitterExo() : nullptr; }
    QQuickItem* exo() const { return cadre() ? cadre()->exo() : nullptr; }
    QQuickItem* confirmation() const { return cadre() ? cadre()->confirmation() : nullptr; }
    QQuickItem* fondTrans() const { return cadre() ? cadre()->fondTrans() : nullptr; }
    QQuickItem* bilan() const { return ecranBilan() ? ecranBilan()->bilan() : nullptr; }
    GenreExercice* genre() const { return cadre() ? cadre()->genre() : nullptr; }
};
