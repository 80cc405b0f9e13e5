// The voice that reads a screen's text aloud: the desktop's speech service, through Qt's text to
// speech, in French. The run has one at most (Scene::voix); without a French voice there is none,
// and nothing on the screens offers to listen.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QQuickItem;
class QWindow;

namespace platform {

class Voix : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Whether a French voice is there to speak.
    virtual bool francaise() const = 0;
    // Says the text (plain words), in place of what it was saying.
    virtual void dit(const QString& texte) = 0;
    virtual void arrete() = 0;
    virtual bool parle() const = 0;
    // How fast it speaks, from -1 (slowest) through 0 (normal) to 1.
    virtual void setDebit(double debit) = 0;
    virtual double debit() const = 0;

Q_SIGNALS:
    // It starts or stops speaking.
    void parleChange();
};

// The desktop's French voice (speech-dispatcher), or null when there is none: no speech server,
// or no French voice in it. Without lanceServeur, only a server already running is used: none is
// started that would outlive the run.
std::unique_ptr<Voix> voixDuSysteme(bool lanceServeur);

// The rates a pupil chooses between: normal, and slower.
inline constexpr double kDebitNormal = 0.0;
inline constexpr double kDebitLent = -0.45;

// A key that runs rappel while the window has the focus, whatever item holds it, as long as this
// object lives.
class Raccourci : public QObject {
public:
    Raccourci(QWindow* fenetre, int touche, std::function<void()> rappel);

private:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    int touche_;
    std::function<void()> rappel_;
};

// What an item shows as words, in its drawing's order: its texts and the names its parts carry for
// a screen reader, those hidden, transparent or ignored left out, and its buttons too. A part whose
// name already holds the words of its children (a panel read whole) stands for them. Rich text
// keeps its tags: it is the screen's text.
QString texteMontre(QQuickItem* item);

} // namespace platform
