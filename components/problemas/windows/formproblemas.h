#pragma once
// The word-problem player: draws a line of the bank that matches the
// selection of types, expands its templates, shows statement and unit and
// checks the pupil's answer. Its menu opens the bank editor and the
// selection dialog. A program derives its own window from this class and
// names the two dialogs it opens.

#include "common/controls.h"
#include "common/exercise.h"
#include "common/form.h"
#include "common/menu.h"
#include "components/problemas/core/sorteo.h"
#include "components/problemas/windows/configuracion.h"

#include <cstdint>

namespace kv::problemas {

class DLGProblemas;
class DLGSelProb;

class FormProblemas : public Form {
    Q_OBJECT
public:
    FormProblemas(Program& program, ConfigVentanasProblemas config);

    QPointer<TextBox> TBEnunciado, TBRespuesta, TBCorrecto;
    QPointer<Label> LBInstruc, LBRespuesta, LBUnidad, LBEstado;
    QPointer<CommandButton> Command1;
    ControlArray<CommandButton> Command2{this, QStringLiteral("Command2")};
    QPointer<MenuItem> MnuOpc, MnuOpcGes, MnuOpcSel, MnuOpcSal;

    // The bank as last read, the lines drawn since the last reset and the
    // data of the last expansion live in the draw.
    const QStringList& LineasProblema() const { return Sorteo.Lineas(); }
    bool ProblemaUsado(qsizetype i) const { return Sorteo.Usado(i); }
    const DatosVariables& DatoVariable() const { return Sorteo.Datos(); }

    std::int32_t ResultadoProblema = 0;
    std::int16_t ModoSeleccion = ModoTodos;
    TiposProblema TipoSeleccionado{};
    ContadorEjercicios Contador{ReglaCuenta::CadaFallo}; // NumEjercicios, NumErrores, EjercicioActivo

    void Form_Load() override;
    void Command1_Click();
    void Command2_Click(int Index);
    void TBRespuesta_KeyPress(int& KeyAscii);
    void MnuOpcGes_Click();
    void MnuOpcSel_Click();
    void MnuOpcSal_Click();

    // The selection dialog's choice: mode 0, 1 or 2 and a mask of types
    // (1 "*", 2 "/", 4 "+", 8 "-"). Draws nothing.
    void CargaDatos(std::int16_t modo, std::uint8_t mascara);
    void GeneraProblema();
    bool CumpleSeleccion(const QString& linea) const;
    QString ExtraeTipos(const QString& linea) const;

    const ConfigVentanasProblemas& Config() const { return config_; }

protected:
    void Design() override;
    // The program's own dialogs of this bank (null when it has none).
    virtual DLGProblemas* Editor() = 0;
    virtual DLGSelProb* Seleccion() = 0;
    // Reads the bank into the draw; false when there is no file.
    bool LeeBancoEnSorteo();

private:
    ConfigVentanasProblemas config_;
    AzarDelPrograma azar_;
    // Whether a problem has been shown since the window was loaded: until
    // then there is no answer to check or to show.
    bool problemaMostrado_ = false;

public:
    // Declared after the members it is built from.
    SorteoProblemas Sorteo{azar_, config_.variante};
};

} // namespace kv::problemas
