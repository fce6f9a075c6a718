#pragma once

#include "frontends/win32/accessible_names.h"
#include "frontends/win32/control_subclass.h"
#include "program/form.h"

#include <windows.h>

#include <cstddef>
#include <deque>
#include <string_view>
#include <vector>

namespace lotto {

class BackgroundPicture;
struct BackgroundRendering;
class FormResources;
class ProgramWindow;
struct Control;
struct WindowDescription;

// The form of one program window on the plain Win32 API: its top-level window and controls,
// built from its table at the DPI the window gets. Resizing moves and scales nothing; a change
// of DPI scales everything with it, the picture drawn from the rendering for the new DPI. Clicks
// and a close through the frame go to the program window, which may unload and free the form
// there and then: nothing of it is used once one of them has reached the program window.
class Win32Form final : public Form {
public:
    // Creates the window and its controls, not yet visible. Throws ToolkitFailure (Load) naming
    // the call that failed.
    Win32Form(ProgramWindow &window, HINSTANCE instance, FormResources &resources);
    Win32Form(const Win32Form &) = delete;
    Win32Form &operator=(const Win32Form &) = delete;

    ~Win32Form() override; // destroys the window if it is still there
    // Whether `window` is the window of a Win32Form.
    static bool isForm(HWND window);
    // The form whose window `window` is; null for any other window.
    static const Win32Form *of(HWND window);

    // ShowWindow, then IsWindowVisible to see it done; likewise for hide.
    void show() override;
    void hide() override;
    // The box's whole text selected and replaced (EM_REPLACESEL), and read back.
    void setText(std::size_t box, std::string_view text) override;
    // Destroys the window and its controls at once; nothing is reported to the program window any
    // more. Throws ToolkitFailure (Unload) when the window is still there afterwards.
    void unload() override;

    // The program window this is the form of; null once unloaded.
    const ProgramWindow *programWindow() const { return m_programWindow; }
    // The top-level window that holds the controls.
    HWND window() const { return m_window; }
    // The control at place `control` of the table.
    HWND control(std::size_t control) const { return m_controls.at(control); }
    int dpi() const { return m_dpi; }
    // The rendering of the background the window draws at its DPI.
    const BackgroundRendering &pictureRendering() const;

private:
    static ATOM registeredClass(HINSTANCE instance);
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // What the window does with each message the window procedure passes it.
    LRESULT onMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    // Each made where and as its table and the window's DPI say.
    void createControls(HINSTANCE instance);
    // Corrects the window's outer size until its client area is the table's at the window's DPI.
    void fitClientArea();
    // Scales the window and every control, in its font, to `dpi`, and takes the picture for it;
    // throws std::runtime_error.
    void rescale(int dpi);
    HFONT fontOf(const Control &control);
    void paint();
    void paintBackground(HDC dc, const RECT &area) const;
    HBRUSH colourControl(HDC dc, HWND control);
    void clicked(int id);
    void restoreFocus() const;
    void destroy();

    ProgramWindow *m_programWindow; // null once unloaded
    const WindowDescription &m_description;
    FormResources &m_resources;
    const BackgroundPicture *m_picture = nullptr;
    HBRUSH m_background = nullptr;
    HWND m_window = nullptr; // null once destroyed
    std::vector<HWND> m_controls;        // in the order of the table
    std::vector<HBRUSH> m_controlBrushes; // by place in the table; null: the toolkit's colours
    HWND m_focus = nullptr;              // the control to give the focus when the window is activated
    AccessibleNames m_names;
    std::deque<ControlSubclass> m_subclasses; // of the controls that have one; each stays where it is
    int m_dpi = USER_DEFAULT_SCREEN_DPI;
};

} // namespace lotto
