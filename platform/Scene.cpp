// The scene: engine and window, views by class name, parts, texts, states, the display, the
// addresses opened outside and the background file reads.
#include "platform/Interne.h"
#include "platform/Voix.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFutureWatcher>
#include <QImage>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QScreen>
#include <QStringDecoder>
#include <QSysInfo>
#include <QUrlQuery>
#include <QtConcurrent/QtConcurrentRun>

#include <deque>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {

// Silent unless asked (QT_LOGGING_RULES="convertis.vues.info=true"): the class of every view
// built, which tells a long random run which screens it reached.
Q_LOGGING_CATEGORY(traceVues, "convertis.vues", QtWarningMsg)

namespace {

constexpr char qmlRectangle[] = "import QtQuick\nRectangle {}\n";

// A line as a Shape with one quadratic segment; a straight line puts the control point midway.
constexpr char qmlTrait[] = R"(import QtQuick
import QtQuick.Shapes
Shape {
    id: trait
    property color color: "black"
    property real epaisseur: 4
    property real ax: 0
    property real ay: 0
    property real cx: 0
    property real cy: 0
    property real bx: 0
    property real by: 0
    ShapePath {
        strokeColor: trait.color
        strokeWidth: trait.epaisseur
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap
        startX: trait.ax
        startY: trait.ay
        PathQuad { controlX: trait.cx; controlY: trait.cy; x: trait.bx; y: trait.by }
    }
}
)";

// The pictures of fading views weigh megabytes each, made at the first frame of a fade and freed
// at its end. By default glibc hands blocks that large back to the system when they are freed,
// and the system has to give the next picture fresh pages, cleared, one fault at a time, in the
// middle of that first frame. Kept in the heap, they are reused as they are.
void gardeLesGrandsBlocs() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024); // the largest glibc accepts
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}

} // namespace

Scene::Scene(QObject* parent) : QObject(parent), engine_(new QQmlEngine(this)) {
    installeLecteurEcran(); // before any item or window is asked for its accessible face
    gardeLesGrandsBlocs();
    // The views module lives in the resources under its URI.
    engine_->addImportPath(QStringLiteral("qrc:/"));
    engine_->addImageProvider(QStringLiteral("qr"), fournisseurQR());
    // The views' fonts are known before the window exists, so that no text is laid out twice.
    // The installed faces are read from disk as glyphs are needed; the embedded copies, which
    // stay in memory twice once added, serve only where the font is not installed.
    QDirIterator polices(QStringLiteral(":/Convertis/Views/fonts"), {QStringLiteral("*.ttf")});
    const QStringList installees = QFontDatabase::families();
    while (polices.hasNext()) {
        const QString police = polices.next();
        if (!installees.contains(QFileInfo(police).baseName().section(u'-', 0, 0)))
            QFontDatabase::addApplicationFont(police);
    }
    // Importing the module once registers its types and singletons for every view created
    // from its file afterwards.
    QQmlComponent module(engine_);
    module.setData("import QtQml\nimport Convertis.Views\nQtObject {}", QUrl());
    delete module.create();
    fenetre_ = new QQuickWindow;
    fenetre_->setTitle(QStringLiteral("Convertis"));
    fenetre_->setColor(QColor(QStringLiteral("#F4F7FB")));
    fenetre_->resize(1024, 768);
    fenetre_->installEventFilter(this);
    connect(fenetre_, &QQuickWindow::activeFocusItemChanged, this, [this] {
        montreDansSonDefilement(fenetre_->activeFocusItem());
        suitFocus();
    });
    // The ring follows its control as it moves and fades.
    connect(fenetre_, &QQuickWindow::afterAnimating, this, [this] {
        if (anneau_ && anneau_->isVisible()) suitFocus();
    });
    ouvreur_ = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

Scene::~Scene() {
    // Views first: they were made by the engine, which must outlive them.
    delete fenetre_;
    qDeleteAll(composants_);
    qDeleteAll(composantsInline_);
}

QQuickItem* Scene::racine() const {
    return fenetre_->contentItem();
}

QQmlComponent* Scene::composant(const QUrl& url) {
    auto it = composants_.find(url);
    if (it == composants_.end()) it = composants_.insert(url, new QQmlComponent(engine_, url));
    return it.value();
}

namespace {

QQuickItem* instancie(QQmlComponent* c, QQmlEngine* engine, QQuickItem* parent, const QString& nom,
                      const QVariantMap& proprietes = {}) {
    if (c->isError() || !c->isReady()) {
        qWarning().noquote() << "Convertis: view" << nom
                             << "cannot be created:" << c->errorString();
        return nullptr;
    }
    QObject* objet = c->beginCreate(engine->rootContext());
    auto* item = qobject_cast<QQuickItem*>(objet);
    if (!item) {
        qWarning().noquote() << "Convertis: view" << nom << "is not an Item" << c->errorString();
        c->completeCreate();
        delete objet;
        return nullptr;
    }
    for (auto it = proprietes.cbegin(); it != proprietes.cend(); ++it)
        if (!QQmlProperty(item, it.key()).isWritable()) {
            qWarning().noquote() << "Convertis: view" << nom << "cannot be created: its drawing"
                                 << c->url().toString() << "has no property" << it.key();
            c->completeCreate();
            delete item;
            return nullptr;
        }
    c->setInitialProperties(item, proprietes);
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    // Inside a view drawn as one picture while it fades, on that picture.
    if (auto* surface = parent->property("surface").value<QQuickItem*>()) parent = surface;
    item->setParentItem(parent);
    item->setParent(parent); // destroyed with its parent
    item->setTransformOrigin(QQuickItem::TopLeft);
    c->completeCreate();
    return item;
}

} // namespace

QQuickItem* Scene::creerVue(const QString& className, QQuickItem* parent) {
    const std::optional<Gabarit> gabarit = registre_ ? registre_(className) : std::nullopt;
    const QUrl url(viewsBase_ + (gabarit ? gabarit->fichier : className) + QStringLiteral(".qml"));
    qCInfo(traceVues).noquote() << className;
    return instancie(composant(url), engine_, parent ? parent : racine(), className,
                     gabarit ? gabarit->proprietes : QVariantMap());
}

QQmlComponent* Scene::composantInline(const QByteArray& qml) {
    auto it = composantsInline_.find(qml);
    if (it == composantsInline_.end()) {
        auto* c = new QQmlComponent(engine_);
        c->setData(qml, QUrl());
        it = composantsInline_.insert(qml, c);
    }
    return it.value();
}

QQuickItem* Scene::creerDepuis(const QByteArray& qml, QQuickItem* parent) {
    return instancie(composantInline(qml), engine_, parent ? parent : racine(),
                     QStringLiteral("(inline)"));
}

void Scene::detruit(QQuickItem* item) {
    if (!item) return;
    item->setVisible(false);
    item->setParentItem(nullptr);
    item->deleteLater();
}

namespace {
// The children of an item as its drawing declares them: the items that only wrap a view's
// drawing (to fade it as one picture) are looked through, so that they add no level.
void enfants(QQuickItem* item, std::deque<QQuickItem*>& file) {
    for (QQuickItem* e : item->childItems())
        if (e->property("enveloppe").toBool())
            enfants(e, file);
        else
            file.push_back(e);
}
} // namespace

QQuickItem* Scene::part(QQuickItem* view, const QString& name) {
    QQuickItem* ici = view;
    for (const QString& nom : name.split(u'.')) {
        if (!ici) return nullptr;
        std::deque<QQuickItem*> file;
        enfants(ici, file);
        ici = nullptr;
        while (!file.empty()) {
            QQuickItem* e = file.front();
            file.pop_front();
            if (e->objectName() == nom) {
                ici = e;
                break;
            }
            enfants(e, file);
        }
    }
    return ici == view ? nullptr : ici;
}

void Scene::setTexte(QQuickItem* item, const QString& texte) {
    if (item) item->setProperty("text", texte);
}

QString Scene::texte(QQuickItem* item) {
    return item ? item->property("text").toString() : QString();
}

void Scene::setTexteRiche(QQuickItem* item, const QString& html) {
    if (!item) return;
    item->setProperty("textFormat", int(Qt::RichText));
    item->setProperty("text", html);
}

void Scene::setEtat(QQuickItem* view, int etat) {
    if (view) view->setState(QString::number(etat));
}

int Scene::etat(QQuickItem* view) {
    return view ? view->state().toInt() : 0;
}

void Scene::setTeinte(QQuickItem* item, const QColor& couleur) {
    if (item) item->setProperty("color", couleur);
}

void Scene::setVisible(QQuickItem* item, bool visible) {
    if (item) item->setVisible(visible);
}

void Scene::setPosition(QQuickItem* item, QPointF position) {
    if (item) item->setPosition(position);
}

void Scene::setTaille(QQuickItem* item, QSizeF taille) {
    if (item) item->setSize(taille);
}

void Scene::setEchelle(QQuickItem* item, qreal echelle) {
    if (!item) return;
    item->setTransformOrigin(QQuickItem::TopLeft);
    item->setScale(echelle);
}

void Scene::setOpacite(QQuickItem* item, qreal opacite) {
    if (item) item->setOpacity(opacite);
}

QQuickItem* Scene::creerRectangle(const QColor& couleur, qreal opacite, const QRectF& rect,
                                  QQuickItem* parent, qreal rayon) {
    QQuickItem* r = creerDepuis(qmlRectangle, parent);
    if (!r) return nullptr;
    r->setProperty("color", couleur);
    r->setProperty("radius", rayon);
    r->setOpacity(opacite);
    r->setPosition(rect.topLeft());
    r->setSize(rect.size());
    return r;
}

QQuickItem* Scene::creerTrait(const QColor& couleur, qreal epaisseur, QQuickItem* parent) {
    QQuickItem* t = creerDepuis(qmlTrait, parent);
    if (!t) return nullptr;
    t->setProperty("color", couleur);
    t->setProperty("epaisseur", epaisseur);
    return t;
}

void Scene::prepareTraits() {
    const QQmlComponent* c = composantInline(qmlTrait);
    if (c->isError())
        qWarning().noquote() << "Convertis: lines cannot be drawn:" << c->errorString();
}

void Scene::setCourbe(QQuickItem* trait, QPointF a, QPointF c, QPointF b) {
    if (!trait) return;
    const std::pair<const char*, qreal> valeurs[] = {{"ax", a.x()}, {"ay", a.y()}, {"cx", c.x()},
                                                     {"cy", c.y()}, {"bx", b.x()}, {"by", b.y()}};
    for (const auto& [nom, v] : valeurs)
        trait->setProperty(nom, v);
}

void Scene::setTrait(QQuickItem* trait, QPointF a, QPointF b) {
    setCourbe(trait, a, (a + b) / 2, b);
}

void Scene::montre() {
    fenetre_->show();
}

QSizeF Scene::tailleEcran() const {
    return fenetre_->size();
}

QString Scene::nomSysteme() {
    const QString nom = QSysInfo::prettyProductName();
    return nom.isEmpty() ? QSysInfo::kernelType() : nom;
}

// The geometry is set at once so that the size can be read right after the switch.
void Scene::pleinEcran() {
    if (QScreen* ecran = fenetre_->screen()) fenetre_->setGeometry(ecran->geometry());
    fenetre_->showFullScreen();
}

void Scene::setTailleFenetre(QSize taille) {
    fenetre_->resize(taille);
}

void Scene::fixeTaille() {
    if (fenetre_->windowStates() & Qt::WindowFullScreen) return;
    fenetre_->setMinimumSize(fenetre_->size());
    fenetre_->setMaximumSize(fenetre_->size());
}

bool Scene::grab(const QString& pngPath) {
    return fenetre_->grabWindow().save(pngPath, "PNG");
}

namespace {

void ajouteRequete(QUrl& url, const Requete& requete) {
    if (requete.isEmpty()) return;
    // Every key and value encoded whole before QUrlQuery sees it: left to itself it keeps '+',
    // which a server reads as a space, and '&' or '=' would cut the item.
    QUrlQuery items;
    for (const auto& [cle, valeur] : requete)
        items.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(cle)),
                           valeur.isNull() ? QString()
                                           : QString::fromLatin1(QUrl::toPercentEncoding(valeur)));
    url.setQuery(items);
}

} // namespace

QUrl Scene::urlWeb(const QString& base, const QString& chemin, const Requete& requete) {
    QUrl url(base);
    // Exactly one '/' between the site and its page, whichever of them brings one.
    QString debut = url.path(QUrl::FullyDecoded), fin = chemin;
    while (debut.endsWith(u'/'))
        debut.chop(1);
    while (fin.startsWith(u'/'))
        fin.remove(0, 1);
    // No page: the address as it stands.
    if (!fin.isEmpty()) url.setPath(debut + u'/' + fin, QUrl::DecodedMode);
    url.setFragment(QString());
    ajouteRequete(url, requete);
    return url;
}

QUrl Scene::urlMail(const QString& adresse, const QString& sujet) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(adresse, QUrl::DecodedMode);
    ajouteRequete(url, {{QStringLiteral("subject"), sujet}});
    return url;
}

void Scene::ouvreWeb(const QString& base, const QString& chemin, const Requete& requete) {
    if (ouvreur_) ouvreur_(urlWeb(base, chemin, requete));
}

void Scene::ouvreMail(const QString& adresse, const QString& sujet) {
    if (ouvreur_) ouvreur_(urlMail(adresse, sujet));
}

std::pair<bool, QString> Scene::litUtf8(const QString& cheminComplet) {
    // A pipe or a device could block the reading thread for ever: regular files only, and
    // none larger than a data file can sensibly be.
    const QFileInfo info(cheminComplet);
    if (!info.isFile() || info.size() > tailleMaxFichier) return {false, {}};
    QFile f(cheminComplet);
    if (!f.open(QIODevice::ReadOnly) || f.isSequential()) return {false, {}};
    // Read in pieces, up to one byte past the limit: a file that grew since it was looked at is
    // refused too, and a small file takes no more memory than its size.
    QByteArray octets;
    while (octets.size() <= tailleMaxFichier) {
        const QByteArray morceau = f.read(64 * 1024);
        if (morceau.isEmpty()) break;
        octets += morceau;
    }
    if (f.error() != QFileDevice::NoError || octets.size() > tailleMaxFichier) return {false, {}};
    // Stateless: a sequence cut at the end of the file is an error too, not pending input.
    QStringDecoder decodeur(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QString texte = decodeur(octets);
    if (decodeur.hasError()) return {false, {}};
    if (texte.startsWith(QChar(0xFEFF))) texte.remove(0, 1);
    return {true, texte};
}

void Scene::traiteFichierTexte(const QString& chemin, std::function<Rappel(const QString&)> travail,
                               Rappel erreur) {
    const QString dossier =
        dossierFichiers_.isEmpty() ? QCoreApplication::applicationDirPath() : dossierFichiers_;
    const QString complet = QDir(dossier).filePath(chemin);
    // Nothing thrown in the background reaches the future (it would come back as an
    // exception from result() and end the program): any failure there is an error.
    auto tache = [complet, travail = std::move(travail)]() -> Rappel {
        try {
            auto [ok, texte] = litUtf8(complet);
            if (!ok) return {};
            Rappel suite = travail ? travail(texte) : Rappel{};
            return suite ? suite : Rappel([] {});
        } catch (...) {
            return {};
        }
    };
    // The watcher belongs to the scene: once the scene is gone, nothing is called back.
    auto* veille = new QFutureWatcher<Rappel>(this);
    connect(veille, &QFutureWatcherBase::finished, this, [veille, erreur = std::move(erreur)] {
        const Rappel suite = veille->result();
        veille->deleteLater();
        try {
            if (suite) return suite();
        } catch (...) {
        }
        if (erreur) erreur();
    });
    veille->setFuture(QtConcurrent::run(std::move(tache)));
}

void Scene::litFichierTexte(const QString& chemin, std::function<void(QString)> fini,
                            Rappel erreur) {
    traiteFichierTexte(
        chemin,
        [fini = std::move(fini)](const QString& texte) -> Rappel {
            return [fini, texte] {
                if (fini) fini(texte);
            };
        },
        std::move(erreur));
}

} // namespace platform
