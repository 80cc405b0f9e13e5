#pragma once
// Loads views by class name and places them on a screen the way the program
// does, so that the gallery and the tests see what the pupil sees.

#include <QQmlEngine>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>

class QQuickItem;

namespace platform {
class Scene;
}

namespace scene {

// Warnings and errors printed by QML since the last call, emptied on reading.
QStringList takeMessages();
void captureMessages();

// A scene that makes views as the program does: by their files or by the registry of views.
std::unique_ptr<platform::Scene> makeScene(QSizeF screen);

// The view of that class name, or nullptr (the reason is in takeMessages()).
QQuickItem* loadView(platform::Scene& scene, const QString& className);
QQuickItem* loadQml(QQmlEngine& engine, const QByteArray& qml);

// Where the program puts a view of that class and design size on the screen.
QRectF placement(const QString& className, QSizeF design, QSizeF screen);

// Applies placement() by scaling the item from its top-left corner.
void place(QQuickItem* item, const QString& className, QSizeF screen);

// Fills the fields the program writes with likely values, for looking.
void fillSamples(QQuickItem* view);

} // namespace scene
