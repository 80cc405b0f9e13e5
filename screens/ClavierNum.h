#pragma once
// The keypad of the exercises answered by a number: built for one question as wide as the
// exercise view, it slides up from the bottom of the screen, shows the entry in the view's answer
// field as the machine of model/saisie/SaisieNumerique.h formats it, tints its keys, and on
// validate hands the entry to the exercise's verification.
#include <QPointer>
#include <QQuickItem>
#include <QSizeF>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/saisie/SaisieNumerique.h"
#include "screens/Contrats.h"

namespace platform {
class Scene;
}

class ClavierNum {
public:
    using Verification = std::function<void(const std::string& saisie)>;

    // ecran: the display area, measured once at start-up.
    ClavierNum(platform::Scene& scene, QSizeF ecran);
    // Every keypad of the exercise goes at once, sliding or not.
    ~ClavierNum();
    ClavierNum(const ClavierNum&) = delete;
    ClavierNum& operator=(const ClavierNum&) = delete;

    // A new keypad writing into saisie (which shows "?"), exoWidth wide on screen; a keypad still
    // up is taken away first, so there is one keypad per question.
    void initClavierNum(QQuickItem* saisie, double exoWidth, int maxChar, Verification verifier);
    // No key answers from now on; the keypad slides down out of view, then goes.
    void removeClavierNumerique();
    // From the building of a keypad until its own slide out has ended.
    bool hasClavier() const { return courant_ != nullptr; }

    // What the screen tests look at: the keypad that takes keys (or is leaving), its entry.
    QQuickItem* clavier() const;
    const SaisieNumerique* etat() const;

private:
    struct Pave;
    void appuie(int touche); // 0-9 a digit, then the comma, delete, validate
    void feedback(QQuickItem* fond, bool accepte, const QColor& repos, const QColor& ok);
    void montreValidation();

    platform::Scene& scene_;
    QSizeF ecran_;
    std::unique_ptr<Pave> courant_;
    int generation_ = 0;
    std::vector<QPointer<QQuickItem>> partants_; // keypads sliding out
};
