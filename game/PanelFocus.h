#pragma once

// Where the keys' focus is on the open guess panel.
enum class PanelFocus {
    // Nowhere: the panel was opened with the mouse, and no key has moved the focus yet.
    None,
    // A row of the likers' column, or of the liked column.
    Liker,
    Liked,
    Cancel,
    Confirm,
};
