// The typed contract of a family of views: the named parts that a screen uses, each a member of
// a struct bound by its name, so that a name is written once for the screens and the tests.
//
//   struct VueX {
//       QPointer<QQuickItem> btValider, val;
//       static constexpr auto parties() { return platform::parties<VueX>({{"btValider",
//           &VueX::btValider}, {"chooseQuestions.val1", &VueX::val}}); }
//   };
//   const VueX x = platform::lie<VueX>(vue);  // every part, null where the view lacks it
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QStringList>

#include <array>
#include <cstddef>

#include "platform/Scene.h"

namespace platform {

template <class Vue> struct Partie {
    const char* nom; // its objectName, or a dotted path ("niveau.val")
    QPointer<QQuickItem> Vue::*membre;
};

template <class Vue, std::size_t N>
constexpr std::array<Partie<Vue>, N> parties(const Partie<Vue> (&liste)[N]) {
    std::array<Partie<Vue>, N> r{};
    for (std::size_t i = 0; i < N; ++i)
        r[i] = liste[i];
    return r;
}

// Every part of the contract, looked up in vue (null where absent, all null without a view).
template <class Vue> Vue lie(QQuickItem* vue) {
    Vue v{};
    if (vue)
        for (const Partie<Vue>& p : Vue::parties())
            v.*(p.membre) = Scene::part(vue, QString::fromLatin1(p.nom));
    return v;
}

// A property of a view that a screen reads or writes, named once, with its type, in the contract
// of its views.
template <class T> struct Propriete {
    const char* nom;
    void ecris(QObject* o, const T& valeur) const {
        if (o) o->setProperty(nom, QVariant::fromValue(valeur));
    }
    T lis(const QObject* o) const { return o ? o->property(nom).template value<T>() : T{}; }
    bool existe(const QObject* o) const { return o && o->property(nom).isValid(); }
    // As an animated property.
    QPair<QByteArray, QVariant> vers(const T& valeur) const {
        return {QByteArray(nom), QVariant::fromValue(valeur)};
    }
};

// What every view of the kit has: the class it was made from (for the tests and the grabs), and
// whether it moves or leaves, which draws it as one picture.
struct VueDuKit {
    static constexpr Propriete<QString> classeVue{"classeVue"};
    static constexpr Propriete<bool> enMouvement{"enMouvement"};
    static constexpr Propriete<bool> figee{"figee"}; // fades out as the picture it had then
    // Whether o is a view of the kit, which declares enMouvement and figee.
    static bool est(const QObject* o) {
        return o && o->metaObject()->indexOfProperty(enMouvement.nom) >= 0;
    }
};

// The names of the parts of the contract that are not bound, in the contract's order.
template <class Vue> QStringList manquantes(const Vue& v) {
    QStringList r;
    for (const Partie<Vue>& p : Vue::parties())
        if (!(v.*(p.membre))) r << QString::fromLatin1(p.nom);
    return r;
}

} // namespace platform
