/*
 * Builds the race window's on-screen keypad inside the owning form and turns key presses into
 * edits of the answer box that caja_ returns. Disena creates the toggle button, the hidden frame
 * and key 0 at design time. CreaTeclado later loads keys 1 to 12 into the same control array.
 * CBConmutar and key 0 swap which of the toggle and the frame is visible, while the other keys
 * write to the box or call intro_.
 */
#include "components/carrera/windows/teclado.h"

namespace kv::carrera {

namespace {
// Side of each key in twips. The frame is three keys wide and five high: one row holds the close
// key and four rows hold the twelve keys.
constexpr int Tecla = 400;
constexpr OleColor ColorTecla = 0xDEC4B0; // light steel blue
// Indices within CBCalcu of the three keys that are not the digits 1 to 9.
constexpr int TeclaBorra = 10, TeclaCero = 11, TeclaIntro = 12;
} // namespace

Teclado::Teclado(Form& ventana, std::function<TextBox*()> caja, std::function<void()> intro)
    : CBCalcu(&ventana, QStringLiteral("CBCalcu")), ventana_(ventana), caja_(std::move(caja)), intro_(std::move(intro))
{
}

void Teclado::Disena(int tab)
{
    const QFont fuente = DesignFont(QStringLiteral("Arial"), 12);

    // Left 11200 equals the frame's 10400 plus 2 * Tecla.
    CBConmutar = ventana_.New<CommandButton>(QStringLiteral("CBConmutar"), 11200, 200, Tecla, Tecla);
    CBConmutar->SetCaption(QStringLiteral("x"));
    CBConmutar->SetStyle(1);
    CBConmutar->SetFont(fuente);
    CBConmutar->TabIndex = tab;
    CBConmutar->Click = [this] { CBConmutar_Click(); };

    PBTeclado = ventana_.New<PictureBox>(QStringLiteral("PBTeclado"), 10400, 200, 3 * Tecla, 5 * Tecla);
    PBTeclado->SetBorderStyle(0);
    PBTeclado->TabIndex = tab + 1;
    // The frame starts hidden, so only CBConmutar shows until it is clicked.
    PBTeclado->SetVisible(false);

    // Its "x" lies exactly under CBConmutar, so the keypad opens and closes
    // from one spot.
    CommandButton* x = CBCalcu.Add(0, ventana_.NewIn<CommandButton>(PBTeclado, QStringLiteral("CBCalcu"), 2 * Tecla, 0,
                                                                     Tecla, Tecla));
    x->SetCaption(QStringLiteral("x"));
    x->SetStyle(1);
    x->SetFont(fuente);
    x->TabIndex = tab + 2;
    // One handler serves every index, including the keys CreaTeclado loads later.
    CBCalcu.Click = [this](int i) { CBCalcu_Click(i); };
}

void Teclado::CreaTeclado()
{
    // The focus chain is put in tab order once, after the twelve keys.
    LoadBatch lote(ventana_);
    // Key i goes to column (i-1)%3 and row (i-1)/3 + 1, below the close key. For example, key 10
    // ("B") lands at left 0, top 3*400+400 = 1600.
    for (int i = 1; i <= 12; ++i) {
        CBCalcu.Load(i);
        CommandButton* b = CBCalcu[i];
        // A key that failed to load is skipped.
        if (!b)
            continue;
        // Each key first gets its number and the steel colour; the three special keys then
        // override these.
        b->SetCaption(QString::number(i));
        b->SetBackColor(ColorTecla);
        if (i == TeclaBorra) {
            b->SetCaption(QStringLiteral("B"));
            b->SetBackColor(colors::Red);
        } else if (i == TeclaCero) {
            b->SetCaption(QStringLiteral("0"));
        } else if (i == TeclaIntro) {
            b->SetCaption(QStringLiteral("E"));
            b->SetBackColor(colors::Green);
        }
        b->SetLeft(((i - 1) % 3) * Tecla);
        b->SetTop(((i - 1) / 3) * Tecla + Tecla);
        b->SetEnabled(true);
        b->SetVisible(true);
    }
}

void Teclado::CBConmutar_Click()
{
    CBConmutar->SetVisible(false);
    PBTeclado->SetVisible(true);
}

void Teclado::CBCalcu_Click(int Index)
{
    if (Index == 0) {
        CBConmutar->SetVisible(true);
        PBTeclado->SetVisible(false);
        return;
    }
    // The keys act only while the answer box takes answers. Digits are
    // appended without passing through the box's key handling.
    TextBox* caja = caja_ ? caja_() : nullptr;
    if (!caja || !caja->Enabled())
        return;
    if (Index == TeclaBorra)
        caja->SetText(QString());
    else if (Index == TeclaIntro) {
        if (intro_)
            intro_();
    } else if (Index == TeclaCero)
        caja->SetText(caja->Text() + QStringLiteral("0"));
    else if (Index >= 1 && Index <= 9)
        caja->SetText(caja->Text() + QString::number(Index));
}

} // namespace kv::carrera
