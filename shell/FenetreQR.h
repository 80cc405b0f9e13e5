#pragma once
// The QR window over the results screen: the veil, the band and the window sliding in, page 1
// where the pupil types a name and a first name, page 2 with the code for the teacher.
#include <QString>

#include <functional>

#include "model/exercices/Serie.h"
#include "model/exercices/TableExercices.h"
#include "platform/Ecran.h"
#include "screens/Contrats.h"

// The last names validated in the run: the name in upper case, the first name as typed.
struct Noms {
    QString nom, prenom;
};

class FenetreQR : public platform::Ecran {
public:
    // valides runs with each pair of names accepted; fermee once the window has gone.
    FenetreQR(platform::Scene& scene, QSizeF taille, const Serie& serie, const Exercice& exercice,
              Noms noms, std::function<void(const Noms&)> valides, platform::Rappel fermee);
    ~FenetreQR() override;

    void ouvreQRCode();
    void valideQR();
    void modifieQR();
    void fermeQR1() { ferme(); }
    void fermeQR2() { ferme(); }

    // What the screen tests look at.
    QQuickItem* fondQRCode() const { return fondQRCode_; }
    QQuickItem* fondFenQRCode() const { return fondFenQRCode_; }
    QQuickItem* codeQR() const { return codeQR_; }
    QQuickItem* sp() const { return sp_; }

private:
    void ouvreFenQR();
    // Builds the window at its place, on page 1 with the names kept.
    void creeFenetre();
    void initQRCode();
    // Keeps a field's text to what it may hold (no line break, at most 40 characters).
    void corrigeSaisie(QQuickItem* champ);
    bool afficheQR(const QString& contenu);
    void ferme();

    const Serie& serie_;
    const Exercice& exercice_;
    Noms noms_;
    std::function<void(const Noms&)> valides_;
    platform::Rappel fermee_;
    QPointer<QQuickItem> fondQRCode_, fondFenQRCode_, codeQR_, sp_;
    VueCodeQR parties_;
};
