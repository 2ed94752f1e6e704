#include "Fixture.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

// Hands each test file's engine a fixture of its own.
class Setup : public QObject {
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->rootContext()->setContextProperty(QStringLiteral("fixture"), new Fixture(engine));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(panekit_quick, Setup)

#include "main.moc"
