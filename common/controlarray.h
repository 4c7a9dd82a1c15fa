#pragma once
// Control arrays of a window: elements addressed by index, loaded and
// unloaded at run time, whose events reach one handler with the index.

#include "common/control.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <optional>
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
    // Loads elements first to last that do not exist yet, exactly as Load
    // one by one would, with the window's tab order applied once at the end
    // rather than after every element.
    void LoadRange(int first, int last);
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

protected:
    Control* at(int index) const;
    void adopt(int index, Control* c);

private:
    void bind(Control* c, int index);
    // Load without applying the tab order; true when an element that takes
    // the focus was loaded (the tab order must then be applied).
    // `lastTab`, when known, is the highest tab position of the window.
    bool loadOne(int index, std::optional<int>& lastTab);
    Form* owner_;
    QString name_;
    std::map<int, QPointer<QWidget>> items_;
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
