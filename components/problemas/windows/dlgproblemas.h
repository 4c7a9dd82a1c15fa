#pragma once
// The teacher's editor of a word-problem bank: lists the lines, loads one
// into the statement, result and unit boxes (and the type boxes), helps to
// write templates, shows a test expansion, stores, clears and deletes lines
// in memory, and writes the bank (after a backup) on "Aceptar".

#include "common/controls.h"
#include "common/form.h"
#include "components/problemas/core/archivobanco.h"
#include "components/problemas/core/plantilla.h"
#include "components/problemas/windows/configuracion.h"

namespace kv::problemas {

class FormProblemas;

class DLGProblemas : public Form {
    Q_OBJECT
public:
    DLGProblemas(Program& program, ConfigVentanasProblemas config);

    QPointer<Label> Label1, Label2, Label3, Label4;
    QPointer<TextBox> Text1, Text2, Text3;
    QPointer<CommandButton> Command1, Command2, Command3, Command4, CBProbar, OKButton, CancelButton;
    ControlArray<CheckBox> CHOpera{this, QStringLiteral("CHOpera")};
    ControlArray<CommandButton> CBAccion{this, QStringLiteral("CBAccion")};
    QPointer<ListBox> List1;

    // The bank as read at load, then edited in memory (without the
    // "(Nuevo)" item, which stands at index NumLineas() of the list).
    QList<LineaBanco> LineasProblema;
    int NumLineas() const { return int(LineasProblema.size()); }
    DatosVariables DatoVariable{};

    void Form_Load() override;
    void List1_Click();
    void Text1_Validate(bool& Cancel);
    void Text2_Validate(bool& Cancel);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void CBProbar_Click();
    void CBAccion_Click(int Index);
    void OKButton_Click();
    void CancelButton_Click();
    // The close box acts as "&Cancelar", so that the player hidden behind
    // the editor comes back.
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    // Keeps "|" and line breaks out of the boxes: they would split the
    // fields of the stored line.
    void Campo_KeyPress(int& KeyAscii);

protected:
    void Design() override;
    virtual FormProblemas* Reproductor() = 0;
    // Marks the type boxes from the statement and from the result each
    // time the focus leaves those boxes.
    virtual void MarcaTiposEnunciado(const QString& texto);
    virtual void MarcaTiposResultado(const QString& texto);

private:
    void Inserta(TextBox* box, const QString& plantilla, bool caretTras);
    void InsertaDato(TextBox* box, bool caretTras);
    void InsertaCalculo(TextBox* box, const QString& prompt);
    void Guarda();
    void Borra();
    void MuestraReproductor();

    ConfigVentanasProblemas config_;
    AzarDelPrograma azar_;
    // A bank file that exists but could not be read is never overwritten.
    bool bancoIlegible_ = false;
};

} // namespace kv::problemas
