#pragma once

// What a left click on the open guess panel asks the live screen to do.
enum class PanelClick {
    // Nothing beyond, perhaps, choosing a row.
    Nothing,
    // Confirm was clicked with a liker and a liked chosen: give the verdict.
    Confirm,
    // Cancel was clicked: back to the conversation, which resumes where it stood.
    Cancel,
};
