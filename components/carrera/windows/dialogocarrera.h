#pragma once
// The race's options dialog: the pupil's character, the rival and the kind
// of race in three one-line lists, with a preview of each chosen picture.
// "Aceptar" keeps the three choices and hides the dialog; they are read
// through Personaje, Rival and Tipo, which outlive the dialog's unloading.

#include "common/form.h"
#include "components/carrera/windows/configuracion.h"

#include <cstdint>

namespace kv::carrera {

class DialogoCarrera : public Form {
    Q_OBJECT
public:
    QPointer<Label> Label1, Label2, Label3;
    QPointer<ListBox> List1, List2, List3;
    QPointer<CommandButton> OKButton;
    QPointer<CommandButton> CancelButton; // only where the program has one
    QPointer<Image> Image1, Image2;

    std::int16_t Personaje() const { return Personaje_; }
    std::int16_t Rival() const { return Rival_; }
    std::int16_t Tipo() const { return Tipo_; }

    void Form_Load() override;
    void List1_Click();
    void List2_Click();
    void List1_Scroll();
    void List2_Scroll();
    void List3_Scroll();
    void OKButton_Click();
    void CancelButton_Click();

    const ConfigDialogo& config() const { return config_; }

    // Reads ahead the two previews the dialog shows when it opens (the
    // first character's and the first rival's): run by the program's
    // preload, so that the first opening finds them decoded.
    static void PrecargaVistas(const Program& program, const ConfigDialogo& config);

protected:
    DialogoCarrera(Program& program, ConfigDialogo config);
    void Design() override;

private:
    void Previsualiza(Image* vista, const std::vector<Participante>& tabla, int indice);
    static void Desplazada(ListBox* lista);

    ConfigDialogo config_;
    std::int16_t Personaje_ = 0;
    std::int16_t Rival_ = 0;
    std::int16_t Tipo_ = 0;
};

} // namespace kv::carrera
