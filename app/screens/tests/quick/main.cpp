// The screens' QML under Qt Quick Test, on the offscreen platform.

#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(VesperholmPlugin)

class Setup : public QObject {
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral(VESPERHOLM_BUILD_QML_DIR));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(screens_quick, Setup)

#include "main.moc"
