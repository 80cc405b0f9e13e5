/*
 * Drives the platform's speech engine in French and gathers the words an item shows, so they can
 * be read aloud. voixDuSysteme first decides whether an engine may be created at all, then
 * discards it if the constructor found no French voice. Separately, texteMontre walks an item tree
 * into one string, and panneauMontre picks the panel that is fully on show. Raccourci turns a
 * plain key press on a window into a callback.
 */
#include "platform/Voix.h"

#include "platform/Interne.h"
#include "platform/Scene.h"

#include <QAccessible>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLocale>
#include <QQuickItem>
#include <QTextToSpeech>
#include <QWindow>

namespace platform {

namespace {

// Qt's text to speech over speech-dispatcher, in the first French voice it offers.
class VoixSysteme : public Voix {
public:
    VoixSysteme() : moteur_(QStringLiteral("speechd"), this) {
        // Leaves francaise_ false, which makes voixDuSysteme return null.
        if (moteur_.state() == QTextToSpeech::Error) return;
        for (const QLocale& l : moteur_.availableLocales())
            if (l.language() == QLocale::French) {
                // France's own before the others (Belgium, Switzerland, Canada).
                if (!francaise_ || l.territory() == QLocale::France) {
                    // The locale must be set first, because availableVoices() lists the voices of
                    // the current locale. With Belgium, France, Canada in that order, Belgium is
                    // set, France replaces it and Canada is skipped.
                    moteur_.setLocale(l);
                    francaise_ = !moteur_.availableVoices().isEmpty();
                }
            }
        if (francaise_ && !moteur_.availableVoices().isEmpty())
            moteur_.setVoice(moteur_.availableVoices().first());
        // Folds the engine's states into speaking or not, so moves between two silent states emit
        // nothing. parle_ is updated before the signal, so a slot calling parle() reads the new
        // value.
        connect(&moteur_, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State e) {
            const bool parle = e == QTextToSpeech::Speaking;
            if (parle != parle_) {
                parle_ = parle;
                Q_EMIT parleChange();
            }
        });
    }
    bool francaise() const override { return francaise_; }
    void dit(const QString& texte) override {
        if (!francaise_) return;
        moteur_.stop();
        moteur_.say(texte);
    }
    void arrete() override { moteur_.stop(); }
    bool parle() const override { return parle_; }
    void setDebit(double debit) override { moteur_.setRate(debit); }
    double debit() const override { return moteur_.rate(); }

private:
    QTextToSpeech moteur_;
    bool francaise_ = false;
    bool parle_ = false;
};

// Whether a speech server already listens where speech-dispatcher's clients look for it.
bool serveurEnPlace() {
    const QString adresse = qEnvironmentVariable("SPEECHD_ADDRESS");
    // The prefix is 12 characters long, so "unix_socket:/tmp/a.sock" leaves "/tmp/a.sock" to look
    // for.
    if (adresse.startsWith(QLatin1String("unix_socket:")))
        return QFileInfo::exists(adresse.mid(12));
    if (!adresse.isEmpty()) return true; // a network address: the client tries it
    const QString dossier = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !dossier.isEmpty() &&
           QFileInfo::exists(dossier + QStringLiteral("/speech-dispatcher/speechd.sock"));
}

// Finds the item's Accessible attached object by class name among its QObject children; null when
// the item declares none.
QObject* accessible(QQuickItem* item) {
    for (QObject* enfant : item->children())
        if (qstrcmp(enfant->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            return enfant;
    return nullptr;
}

// Depth first, parent before children, all appending to the same mots. An early return drops the
// whole subtree, so a label inside a button is not read either.
void ajouteMots(QQuickItem* item, QString& mots) {
    if (!item->isVisible() || item->opacity() <= 0) return;
    QString nom;
    if (QObject* a = accessible(item)) {
        if (a->property("ignored").toBool()) return;
        if (a->property("role").toInt() == QAccessible::Button) return;
        nom = a->property("name").toString();
    }
    if (nom.isEmpty() && item->inherits("QQuickText")) nom = item->property("text").toString();
    nom = nom.trimmed();
    // Said once: a panel's name that holds its lines stands for them.
    if (!nom.isEmpty() && !mots.contains(nom))
        mots += (mots.isEmpty() ? QString() : QStringLiteral(" ")) + nom;
    for (QQuickItem* enfant : item->childItems())
        ajouteMots(enfant, mots);
}

} // namespace

std::unique_ptr<Voix> voixDuSysteme(bool lanceServeur) {
    // A run outside a desktop session starts no speech server of its own, which would outlive it.
    if (!lanceServeur && !serveurEnPlace()) return nullptr;
    auto voix = std::make_unique<VoixSysteme>();
    if (!voix->francaise()) return nullptr;
    return voix;
}

Raccourci::Raccourci(QWindow* fenetre, int touche, std::function<void()> rappel)
    : touche_(touche), rappel_(std::move(rappel)) {
    if (fenetre) fenetre->installEventFilter(this);
}

bool Raccourci::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evenement)->key() == touche_ &&
        static_cast<QKeyEvent*>(evenement)->modifiers() == Qt::NoModifier) {
        // Auto-repeats of a held key are swallowed without running rappel_ again. With a modifier
        // such as Shift, the key goes on to the window.
        if (!static_cast<QKeyEvent*>(evenement)->isAutoRepeat() && rappel_) rappel_();
        return true;
    }
    return QObject::eventFilter(objet, evenement);
}

void Scene::setVoix(std::unique_ptr<Voix> voix) {
    voix_ = std::move(voix);
}

QQuickItem* Scene::panneauMontre(QQuickItem* dans) const {
    // Searched from the back, so the last matching entry of parDefaut_ wins; dans itself may be
    // the panel.
    for (auto it = parDefaut_.rbegin(); it != parDefaut_.rend(); ++it) {
        QQuickItem* panneau = it->first;
        if (!panneau || !dans || (panneau != dans && !dans->isAncestorOf(panneau))) continue;
        // Whole: not while it comes in or goes.
        if (panneau->opacity() >= 1 && dessine(panneau)) return panneau;
    }
    return nullptr;
}

QString texteMontre(QQuickItem* item) {
    QString mots;
    if (item) ajouteMots(item, mots);
    return mots;
}

} // namespace platform
