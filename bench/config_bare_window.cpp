// The yardstick for ZumConf's start: a bare Qt6 Widgets window with a tab widget and a few
// controls, nothing read, nothing else created. config_session starts it beside ZumConf.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    auto* tabs = new QTabWidget(&window);
    for (const char* title : {"One", "Two", "Three"}) {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(new QLabel(QStringLiteral("Label:"), page));
        auto* box = new QComboBox(page);
        box->setEditable(true);
        box->addItems({QStringLiteral("First"), QStringLiteral("Second")});
        layout->addWidget(box);
        layout->addWidget(new QCheckBox(QStringLiteral("Check box"), page));
        layout->addWidget(new QPushButton(QStringLiteral("Button..."), page));
        tabs->addTab(page, QString::fromLatin1(title));
    }
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(tabs);
    window.show();
    return QApplication::exec();
}
