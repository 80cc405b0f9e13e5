#pragma once
// The lesson player: shows page 1 of a lesson's view and turns its pages with the view's Next
// and Previous buttons; on a table lesson each page sets the whole table. The frame shows the
// screen's bar and view and starts the player; quitting is the frame's.
#include <QPointer>
#include <QQuickItem>

#include <functional>
#include <vector>

#include "model/lecons/Lecons.h"
#include "platform/Scene.h"
#include "screens/Contrats.h"

class LecteurLecon {
public:
    LecteurLecon(QQuickItem* vue, const lecons::Lecon& lecon);

    // Page 1 (or the given page, when the lesson has it), and the buttons armed.
    void ouvre(int page = 1);
    void suivante();
    void precedente();
    // What the page says, as it shows it: its title, then its text.
    QString texteDeLaPage() const;
    // Runs each time a page is shown.
    void setQuandPage(std::function<void()> rappel) { quandPage_ = std::move(rappel); }

    // What the screen tests look at.
    int page() const { return lecteur_.page(); }
    const lecons::Lecon& lecon() const { return lecon_; }
    const VueLecon& parties() const { return vue_; }
    QQuickItem* cellule(int i) const;

private:
    void affichePage();
    void afficheTableau(const lecons::TableauPage& page);

    const lecons::Lecon& lecon_;
    const tableau::Quantite* q_;
    lecons::Lecteur lecteur_;
    VueLecon vue_;
    std::vector<QPointer<QQuickItem>> cellules_;
    std::function<void()> quandPage_;
};
