// The scene layer: everything the controllers need from Qt Quick, and nothing about measures.
//
// One Scene owns the QML engine and the window. Views are QML files created by class name; the
// controllers reach their named parts (objectName), write texts, switch numbered states, tint,
// move and tween them, and attach pointer handlers, all from C++. Everything runs on the one GUI
// thread; tweens, delays, completions and the per-frame tick follow Qt's animation driver, so a
// test that installs a manual driver sees exact times.
#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace platform {

// A UTF-8 text of the model, for Qt.
inline QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

enum class Easing { Lineaire, OutQuad, OutBack, InBack, OutQuint, OutExpo };

// Pointer events of the whole screen, in scene (window) coordinates.
enum class Pointeur { Appui, Mouvement, Relache };

using Rappel = std::function<void()>;

// The keys of a number typed on the keyboard, as a keypad on the screen has them: a digit is its
// own value, then these.
namespace frappe {
enum : int { kVirgule = 10, kEfface = 11, kValide = 12 };
}
using Proprietes = QList<QPair<QByteArray, QVariant>>;
using Requete = QList<QPair<QString, QString>>;

// A view drawn by another file, given its initial properties: how the program's registry of
// views makes the classes that only set properties of a shared drawing.
struct Gabarit {
    QString fichier;        // the drawing's file, under the views base, without ".qml"
    QVariantMap proprietes; // set before the view completes, in place of the file's own values
};
// The gabarit of a class name, or nothing for a class drawn by its own file.
using Registre = std::function<std::optional<Gabarit>(const QString& classe)>;

class Tween;
class Horloge;
class Voix;

class Scene : public QObject {
    Q_OBJECT
public:
    explicit Scene(QObject* parent = nullptr);
    ~Scene() override;

    QQmlEngine* engine() const { return engine_; }
    QQuickWindow* fenetre() const { return fenetre_; }
    QQuickItem* racine() const; // the window's content item, origin top-left

    // --- Views -----------------------------------------------------------------------------
    // Creates <viewsBase><className>.qml under parent (the root when null), or the registry's
    // gabarit of that class with its properties. A parent that gives a `surface` item (a view
    // that fades as one picture) takes it on that surface, as it takes every item made below.
    // The view keeps its design size; scale it with setScale (origin top-left). A missing or
    // broken view, or a property the drawing lacks, gives nullptr and a warning. The view
    // belongs to its parent item: destroy it with detruit().
    QQuickItem* creerVue(const QString& className, QQuickItem* parent = nullptr);
    void setViewsBase(const QString& base) { viewsBase_ = base; } // default qrc:/Convertis/Views/
    // Installed by the program at start-up; none by default.
    void setRegistre(Registre registre) { registre_ = std::move(registre); }
    // Destroys an item after the current event: safe from inside its own handlers or completions.
    static void detruit(QQuickItem* item);

    // A named part: objectName searched breadth-first through childItems() (Repeater delegates
    // included; an item whose property `enveloppe` is true only wraps its children and adds no
    // level); "a.b" looks for b inside a. Null when absent.
    static QQuickItem* part(QQuickItem* view, const QString& name);

    // --- Texts, states, tints, geometry -----------------------------------------------------
    static void setTexte(QQuickItem* item, const QString& texte);
    static QString texte(QQuickItem* item);
    static void setTexteRiche(QQuickItem* item, const QString& html); // Text.RichText
    static void setEtat(QQuickItem* view, int etat);                  // QML state "1", "2", ...
    static int etat(QQuickItem* view);                                // 0 when in the base state
    static void setTeinte(QQuickItem* item, const QColor& couleur);   // its `color` property
    static void setVisible(QQuickItem* item, bool visible);
    static void setPosition(QQuickItem* item, QPointF position);
    static void setTaille(QQuickItem* item, QSizeF taille);
    static void setEchelle(QQuickItem* item, qreal echelle); // origin top-left
    static void setOpacite(QQuickItem* item, qreal opacite);

    // A filled rectangle (category band, veils), in parent coordinates, optionally rounded.
    QQuickItem* creerRectangle(const QColor& couleur, qreal opacite, const QRectF& rect,
                               QQuickItem* parent = nullptr, qreal rayon = 0);
    // A line from a to b (a straight one, or a quadratic curve through control point c).
    QQuickItem* creerTrait(const QColor& couleur, qreal epaisseur, QQuickItem* parent = nullptr);
    // Compiles the lines' drawing ahead of the first one, which then costs no frame, and says
    // at once when its QML module is missing.
    void prepareTraits();
    static void setTrait(QQuickItem* trait, QPointF a, QPointF b);
    static void setCourbe(QQuickItem* trait, QPointF a, QPointF c, QPointF b);

    // --- Tweens ------------------------------------------------------------------------------
    // Moves the given properties of target (x, y, width, height, scale, opacity, colours, any
    // real property) from their values when the delay ends to the given values. A later tween of
    // the same property of the same target takes that property over when its own delay ends.
    // fini runs once at the end, never once the target is gone; it may destroy the target.
    void anime(QObject* target, const Proprietes& vers, int ms, int delaiMs = 0,
               Easing easing = Easing::Lineaire, Rappel fini = {});
    // Animates a plain number; nothing runs once contexte (when given) is gone.
    void animeNombre(qreal de, qreal a, int ms, int delaiMs, Easing easing,
                     std::function<void(qreal)> surValeur, Rappel fini = {},
                     QObject* contexte = nullptr);
    // Runs rappel once, ms later on the animation clock (the tweens' clock, never the wall
    // clock); never once contexte (when given) is gone.
    void plusTard(int ms, Rappel rappel, QObject* contexte = nullptr);
    // Runs pret once the images under vues have loaded and the frames drawn with them are on
    // the screen, so that an entrance is seen whole; at the latest after attenteMs of the animation
    // clock. The views are hidden until their images are in, then drawn for two frames barely
    // there, as the pictures they will move as, while nothing moves: the work of making those
    // pictures is not spent in the entrance's first steps, which start from there.
    void quandAffichable(const QList<QQuickItem*>& vues, Rappel pret, int attenteMs = 150);
    // Some views wait for their pictures before they come in (for the frame benchmark, which
    // counts those frames apart).
    bool attendDesImages() const { return attentes_ > 0; }
    // Stops every tween of target without running their completions.
    void arreteAnimations(QObject* target);

    // A per-frame tick, given the milliseconds elapsed since it was added.
    int ajouteTick(std::function<void(qint64)> tick);
    void retireTick(int id);

    // --- Pointer -----------------------------------------------------------------------------
    // Handlers of a part. Release follows a press on the part wherever the pointer is; click is a
    // release over the part after a press on it; over/out are hover enter and leave.
    static void onPress(QQuickItem* item, Rappel rappel);
    static void onRelease(QQuickItem* item, Rappel rappel);
    static void onClick(QQuickItem* item, Rappel rappel);
    static void onOver(QQuickItem* item, Rappel rappel);
    static void onOut(QQuickItem* item, Rappel rappel);
    // Removes every handler of item (also from inside one of them); item then lets events through.
    static void detache(QQuickItem* item);
    // The same for item and every item under it: a screen that leaves answers nothing more.
    static void detacheTout(QQuickItem* item);
    // Makes item take every pointer event over it (a veil), so nothing under it responds.
    static void bloque(QQuickItem* item);
    // Drags item with the pointer, keeping its position (x, y) inside limites (parent coordinates).
    // Given fleche, the keyboard drags it too: the item becomes a control; Left and Right start
    // the drag and call fleche(-1 or +1), which moves it; Return or Space then drops it.
    static void glisse(QQuickItem* item, const QRectF& limites, Rappel appui = {},
                       Rappel relache = {}, std::function<void(int)> fleche = {});
    // Makes item a control that Left and Right move, fleche(-1 or +1) doing it at once; the
    // pointer goes through item to what lies under it.
    static void onFleche(QQuickItem* item, std::function<void(int)> fleche);

    // --- Keyboard ------------------------------------------------------------------------------
    // A part with a click is a control: Tab and Shift+Tab reach it in the order of the scene,
    // Return and Space (and an assistive technology's press) run its click, only while it is all
    // there. Escape runs the handler the screen on top has set, if any; a screen clears its own.
    void setEchap(Rappel rappel, const void* proprietaire);
    void retireEchap(const void* proprietaire);
    // The keyboard types on a keypad of the screen: the digits of the main row and of the number
    // pad, comma and full stop (the comma), Backspace and Delete, and Return or Enter while no
    // control has the focus. touche gives the keypad's key for one of them (a digit or a frappe
    // value), null for none; that key is shown pressed a moment and its click runs, as Return on
    // it would, only while it is all there. One keypad at a time; its owner clears it.
    void setFrappe(std::function<QQuickItem*(int)> touche, const void* proprietaire);
    // Return or Enter while the focus is on item or inside it, on no control, presses bouton (a
    // panel read whole, and its Continue), while bouton has a click and is all there.
    void setBoutonParDefaut(QQuickItem* item, QQuickItem* bouton);
    void retireFrappe(const void* proprietaire);
    // Return or Enter in a text field runs rappel, until the field is detached.
    static void onValide(QQuickItem* champ, Rappel rappel);
    // The pupil changed a text field's text (typed, deleted, pasted), until it is detached.
    static void onEdite(QQuickItem* champ, Rappel rappel);
    // Gives item the keyboard focus (a correction panel, so that it is read).
    static void prendFocus(QQuickItem* item);
    // Gives the focus to what a screen reader says first in vue: its `lecture` when it has one,
    // else its first control. False when it has neither.
    static bool prendFocusLecture(QQuickItem* vue);

    // Whole-screen listeners, called before the items get the event; they never consume it.
    int ecouteEcran(Pointeur quoi, std::function<void(QPointF)> rappel);
    void retireEcoute(int id);
    // How many whole-screen listeners and per-frame ticks are in place (what a test checks once
    // a screen has gone).
    std::size_t nbEcoutes() const { return ecoutes_.size(); }
    std::size_t nbTicks() const { return ticks_.size(); }
    // Whether a scene point lies on item (its own shape, whatever covers it).
    static bool contient(QQuickItem* item, QPointF pointScene);

    // --- Display -----------------------------------------------------------------------------
    void montre();
    QSizeF tailleEcran() const; // the display area: the window's content size
    static QString nomSysteme();
    void pleinEcran();
    void setTailleFenetre(QSize taille);
    // Keeps the window at its present size unless it is full screen.
    void fixeTaille();
    bool grab(const QString& pngPath);

    // --- QR code -----------------------------------------------------------------------------
    // The QR code of a text, its UTF-8 bytes in byte mode: black square modules on white, a quiet
    // zone of four modules, each module a whole number of pixels, centred in a white square of
    // side cote (or the smallest one that holds it). Null when the text cannot fit in a code.
    static QImage imageQR(const QString& texte, int cote = 0);
    // That code as an image over rect (parent coordinates), drawn at its size on the screen so
    // that its modules stay sharp; null when the text cannot fit in a code.
    QQuickItem* creerCodeQR(const QString& texte, const QRectF& rect, QQuickItem* parent);

    // --- Voice -------------------------------------------------------------------------------
    // The French voice that reads the screens aloud, set by the program (or a test's stand-in);
    // null when there is none.
    void setVoix(std::unique_ptr<Voix> voix);
    Voix* voix() const { return voix_.get(); }
    // The panel read whole (setBoutonParDefaut) that shows in dans, the last one shown; null when
    // none shows.
    QQuickItem* panneauMontre(QQuickItem* dans) const;

    // --- Outside world -----------------------------------------------------------------------
    // base is the site address; chemin is appended to its path as text, the query items are
    // encoded one by one: no text can change the address they go to.
    static QUrl urlWeb(const QString& base, const QString& chemin, const Requete& requete);
    static QUrl urlMail(const QString& adresse, const QString& sujet);
    void ouvreWeb(const QString& base, const QString& chemin, const Requete& requete = {});
    void ouvreMail(const QString& adresse, const QString& sujet);
    // Replaces the system's opener (tests check the exact address this way).
    void setOuvreur(std::function<bool(const QUrl&)> ouvreur) { ouvreur_ = std::move(ouvreur); }

    // Reads a UTF-8 text file relative to the program's folder in the background; then, on this
    // thread, fini with its text (a leading BOM dropped) or erreur when it is missing, not a
    // regular file, larger than tailleMaxFichier, unreadable or not valid UTF-8. Nothing runs
    // once the Scene is gone.
    void litFichierTexte(const QString& chemin, std::function<void(QString)> fini,
                         Rappel erreur = {});
    // The same, with work done on the text in the background too: travail runs on the reading
    // thread and returns what to run on this thread (its result captured). Anything thrown by
    // the reading, by travail or by what it returns counts as erreur: nothing escapes.
    void traiteFichierTexte(const QString& chemin, std::function<Rappel(const QString&)> travail,
                            Rappel erreur);
    void setDossierFichiers(const QString& dossier) { dossierFichiers_ = dossier; }
    // The reading itself, synchronous (nullopt-like: ok false on any fault).
    static std::pair<bool, QString> litUtf8(const QString& cheminComplet);
    static constexpr qint64 tailleMaxFichier = 4 * 1024 * 1024;

private:
    friend class Tween;
    friend class Horloge;
    QQuickItem* creerDepuis(const QByteArray& qml, QQuickItem* parent);
    QQmlComponent* composantInline(const QByteArray& qml);
    QQmlComponent* composant(const QUrl& url);
    void demarre(Tween* tween);
    void reclame(Tween* tween, const QByteArray& propriete);
    bool possede(const Tween* tween, const QByteArray& propriete) const;
    void oublie(const Tween* tween);
    // A view brought in by a tween is drawn as one picture until the last such tween stops.
    // vue is null once the view is gone.
    void glisse(const QObject* cle, QObject* vue, int tweens);
    // Something in a view that comes in starts to change: its picture would be made again at
    // each step, so the view is drawn directly from now on.
    void changeDans(QObject* cible);
    // Whether item lies in a view that is not wholly there: coming in, leaving or waiting.
    static bool dansUneVueNonOpaque(const QQuickItem* item);
    void battement(qint64 ms);
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    bool toucheFenetre(QEvent* evenement);
    // Tab or Shift+Tab while a veil is up: to the next control it does not cover. False when no
    // veil is up (Tab then goes its own way).
    bool tabSousUnVoile(bool avant);
    // Keeps the focus ring on the control that has the keyboard focus.
    void suitFocus();
    // Scrolls every list the item lies in so that the whole item shows.
    static void montreDansSonDefilement(QQuickItem* item);

    QQmlEngine* engine_;
    QQuickWindow* fenetre_;
    QString viewsBase_ = QStringLiteral("qrc:/Convertis/Views/");
    Registre registre_;
    QString dossierFichiers_;
    QHash<QUrl, QQmlComponent*> composants_;
    QHash<QByteArray, QQmlComponent*> composantsInline_;
    std::vector<QPointer<Tween>> tweens_;
    QHash<QPair<const QObject*, QByteArray>, const Tween*> proprietaires_;
    QHash<const QObject*, int> glissements_; // entrances under way, per view
    Horloge* horloge_ = nullptr;
    qint64 maintenant_ = 0;
    int prochainId_ = 1;
    struct Tick {
        qint64 debut;
        std::function<void(qint64)> rappel;
    };
    std::map<int, Tick> ticks_;
    struct Ecoute {
        Pointeur quoi;
        std::function<void(QPointF)> rappel;
    };
    std::map<int, Ecoute> ecoutes_;
    std::function<bool(const QUrl&)> ouvreur_;
    Rappel echap_;
    const void* proprietaireEchap_ = nullptr;
    std::function<QQuickItem*(int)> frappe_;
    std::vector<std::pair<QPointer<QQuickItem>, QPointer<QQuickItem>>> parDefaut_;
    const void* proprietaireFrappe_ = nullptr;
    QQuickItem* anneau_ = nullptr;
    // The ring shows once a key has been pressed, until the next press of a pointer: a pupil who
    // only clicks sees no ring on the control the program gave the focus to.
    bool auClavier_ = false;
    int attentes_ = 0; // views waiting for their pictures (quandAffichable)
    std::unique_ptr<Voix> voix_;
};

} // namespace platform
