#pragma once

#include <QMainWindow>

#include <array>

class CustomProgressIndicator;
class NahrstoffraumView;
class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class QTableView;
class WertungView;

// The main window and its controls. Every control that the controller works with is a member
// here, named as the controller knows it and carrying that name as its objectName.
class Hauptfenster : public QMainWindow {
    Q_OBJECT
public:
    explicit Hauptfenster(QWidget* parent = nullptr);

    QTableView* Tabelle;
    QTabWidget* DatenAnsicht;
    QLabel* LManzahl;
    QGroupBox* sichernBox;
    QPushButton* sichernBoxknopf; // opens and closes the save box
    QPushButton* sichernknopf;
    QPushButton* loeschenknopf;
    QCheckBox* direkteuebernahme;

    // Display page "eins": name, energy, sixteen nutrients, marks.
    QLineEdit* feldA;
    QLineEdit* feldB;
    QLabel* feldBeinaus;
    QLineEdit* joulefeld;
    QLabel* joulefeldeinaus;
    std::array<QLineEdit*, 16> naehrstofffelder;      // proteinfeld ... vitcfeld
    std::array<QLabel*, 16> naehrstoffbeschriftungen; // proteineinaus ... vitcfeldeinaus
    QLineEdit* uebergewichtfeld;
    QLineEdit* diabetesfeld;
    QLineEdit* gichtfeld;
    QLineEdit* hkkfeld;
    CustomProgressIndicator* proteinanzeige;
    CustomProgressIndicator* fettanzeige;
    CustomProgressIndicator* khanzeige;
    std::array<QLabel*, 3> balkenbeschriftungen;     // shown and hidden with the bars
    std::array<QSlider*, 3> lebensmittelmenge;       // lebensmittelmenge, ...2, ...3
    std::array<QLabel*, 3> anzeigelebensmittelmenge; // anzeigelebensmittelmenge, ...2, ...3
    std::array<QSpinBox*, 3> mengenfeld; // beside each slider: the amount typed in grams

    // Page "vier": the energy split, recommended on the left, the shown food on the right.
    NahrstoffraumView* nahrview;

    // Page "zwei": share of the daily need.
    std::array<QLineEdit*, 12> tagesbedarffelder; // catagesbedarffeld ... vitctagesbedarffeld
    // Beside each share: the shown value and the need it is a share of.
    std::array<QLabel*, 12> tagesbedarfabsolut;
    QLabel* tagesbedarflegende;
    QGroupBox* beurteilungbox;
    QLineEdit* gesamtbeurteilungfeld;
    WertungView* aview;

    // Page "drei": bread units and relations.
    WertungView* kanaview;
    WertungView* macaview;
    WertungView* beview;
    QLineEdit* kanafeld;
    QLineEdit* macafeld;
    QLineEdit* befeld;
    QLineEdit* kaefeld;

    // Search, and the profile search on page "fünf".
    QLineEdit* suchfeld;
    QProgressBar* suchfortschritt;
    QWidget* suchprofileinaus;
    std::array<QCheckBox*, 6> suchprofil; // the six cells of suchprofileinaus
    QComboBox* proteingroesserkleiner;
    QComboBox* kaloriengroesserkleiner;
    QLineEdit* proteineingabe;
    QLineEdit* kalorieneingabe;
    QComboBox* uebergewichtprofil;
    QComboBox* diabetesprofil;
    QComboBox* gichtprofil;
    QComboBox* hkkprofil;
    QPushButton* profilsuchknopf;

    // Own-food input sheet.
    QDialog* einfenster;
    QLineEdit* EingabeFensterfeldA;
    QLineEdit* EingabeFensterfeldB;
    std::array<QLineEdit*, 16> eingabeNaehrstofffelder; // EingabeFensterproteinfeld ...
    std::array<QComboBox*, 4> eingabeKennzeichen;       // EingabeFensteruebergewicht ...
    QPushButton* uebernehmenknopf;
    QPushButton* schliessenknopf;

    // Field-name stems of the sixteen nutrients, in record order after kal.
    static const std::array<const char*, 16> naehrstoffe;

    // The size the window opens at on a screen with this free area: everything visible, and
    // room around it on large screens.
    static QSize anfangsgroesse(const QRect& verfuegbar);
    // Ctrl+F: the cursor into the search field, its text selected to be typed over.
    void sucheBeginnen();

signals:
    void schliesst();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QWidget* seiteEins();
    QWidget* seiteZwei();
    QWidget* seiteDrei();
    QWidget* seiteVier();
    QWidget* seiteFuenf();
    QLayout* mengenzeile(int index);
    void eingabefensterAufbauen();
    void tabulatorfolge();
    // The food table's column widths: as the user left them; until the user sets them, shares
    // of the table's width that follow it.
    void spaltenbreitenHerstellen();
    void spaltenbreitenSetzen();
    QList<int> m_breiten;    // as the user set them; none while they follow the window
    bool m_verteilt = false; // the widths are being set by the window, not by the user
};
