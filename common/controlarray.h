#pragma once
// Control arrays of a window: elements addressed by index, loaded and
// unloaded at run time, whose events reach one handler with the index.

#include "common/control.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <vector>

namespace kv {

class Form;

// A control array: elements addressed by index from 0, some created at
// design time, others loaded and unloaded at run time. The handlers receive
// the element's index.
class ControlArrayBase {
public:
    ControlArrayBase(Form* owner, QString name);
    virtual ~ControlArrayBase() = default;
    int LBound() const;
    int UBound() const;
    int Count() const;
    std::vector<int> Indexes() const;
    bool Exists(int index) const;
    // Loads element `index` as a copy of the lowest element (invisible, at
    // the end of the tab order). Nothing happens if it exists.
    void Load(int index);
    // Unloads a run-time element.
    void Unload(int index);
    void Clear();
    const QString& Name() const { return name_; }

    std::function<void(int Index)> Click;
    std::function<void(int Index)> DblClick;
    std::function<void(int Index)> Change;
    std::function<void(int Index)> GotFocus;
    std::function<void(int Index)> LostFocus;
    std::function<void(int Index, bool& Cancel)> Validate;
    std::function<void(int Index, int& KeyCode, int Shift)> KeyDown;
    std::function<void(int Index, int& KeyAscii)> KeyPress;
    std::function<void(int Index, int& KeyCode, int Shift)> KeyUp;
    std::function<void(int Index, int Button, int Shift, double X, double Y)> MouseDown;
    std::function<void(int Index, int Button, int Shift, double X, double Y)> MouseUp;
    std::function<void(int Index, int Button, int Shift, double X, double Y)> MouseMove;
    // What each element's pasted characters become (Control::PasteFilter).
    std::function<void(int Index, int& KeyAscii)> PasteFilter;
    // Raised after a paste changed an element's text (Control::Pasted).
    std::function<void(int Index)> Pasted;

protected:
    Control* at(int index) const;
    void adopt(int index, Control* c);

private:
    friend class LoadBatch;
    // Whether a LoadBatch of `form` is in progress.
    static bool InBatch(const Form* form);
    void bind(Control* c, int index);
    Form* owner_;
    QString name_;
    std::map<int, QPointer<QWidget>> items_;
};

// A window that loads many elements at once (a whole board of pieces in
// its Form_Load) puts its focus chain in tab order once, when the batch
// ends, instead of after every element: the order it ends with is the same.
class LoadBatch {
public:
    explicit LoadBatch(Form& form);
    ~LoadBatch();
    LoadBatch(const LoadBatch&) = delete;
    LoadBatch& operator=(const LoadBatch&) = delete;

private:
    friend class ControlArrayBase;
    Form& form_;
    LoadBatch* outer_;
};

template <class T> class ControlArray : public ControlArrayBase {
public:
    using ControlArrayBase::ControlArrayBase;
    T* operator[](int index) const { return dynamic_cast<T*>(at(index)); }
    T* operator()(int index) const { return (*this)[index]; }
    // A design element.
    T* Add(int index, T* control)
    {
        adopt(index, control);
        return control;
    }
};

} // namespace kv
