; Tattlewick's Windows installer, tattlewick-VERSION-win64-setup.exe, built by
; makensis (NSIS 3, Debian's nsis package) from a stage folder that holds the game as
; the portable zip has it:
;
;   makensis -WX -V2 -DVERSION=1.0.0 -DSTAGE=/abs/stage \
;     -DOUTFILE=/abs/tattlewick-1.0.0-win64-setup.exe \
;     -DICON=/abs/dist/windows/tattlewick.ico /abs/dist/windows/installer.nsi
;
; (makensis on Windows takes /D for -D.) Give absolute paths: makensis works in this
; file's folder. ICON may be left out for tattlewick.ico beside this file. STAGE
; holds Tattlewick.exe, any DLLs it needs, comic.ttf, comic-LICENSE.txt, img\,
; sounds\, LICENSE and README.txt; everything in it is installed.
;
; What it does: a 64-bit installer for one user, with no administrator prompt, into
; $LOCALAPPDATA\Programs\Tattlewick by default (Windows' own place for per-user
; programs); a Start menu shortcut, and a desktop shortcut if asked for (a box on
; the finish page, /DESKTOPSHORTCUT when silent); an entry in Settings' "Apps"
; (HKCU\...\Uninstall\Tattlewick); uninstall.exe in the game's folder.
; Silent: setup.exe /S [/DESKTOPSHORTCUT] [/D=FOLDER], and uninstall.exe /S.
;
; An upgrade keeps what the player has. The desktop shortcut stays when there was one
; (the earlier uninstaller deletes it; it is made again, and the finish page's box
; starts ticked). Nothing changes while the game runs from the folder being replaced:
; setup asks the player to close it, and a silent setup ends with status 2. A failing
; earlier uninstaller stops the install the same way. The player's settings and
; record, in %APPDATA%\Tattlewick, are the game's own: no installer or uninstaller
; here touches that folder.
;
; The file list: at compile time list-files.sh lists STAGE into two macros, one that
; installs each file with File and one that deletes each of them and then each of
; their folders with a plain RMDir. So the uninstaller removes exactly the files this
; installer put in, and a folder only when nothing else is left in it: a player may
; have chosen a folder of their own, and RMDir /r there would take their files too.
; An install over an earlier one first runs the earlier one's uninstaller, so files
; that a new version no longer has do not stay behind unlisted.

Unicode true
Target amd64-unicode

!macro TATTLEWICK_NEED NAME
  !ifndef ${NAME}
    !error "Define VERSION, STAGE and OUTFILE (and ICON if not tattlewick.ico here): makensis -DVERSION=1.0.0 -DSTAGE=... -DOUTFILE=... installer.nsi"
  !endif
!macroend
!insertmacro TATTLEWICK_NEED VERSION
!insertmacro TATTLEWICK_NEED STAGE
!insertmacro TATTLEWICK_NEED OUTFILE
; The icon and the welcome page's picture are made by `make assets`.
!ifndef ICON
  !define ICON "${__FILEDIR__}/tattlewick.ico"
!endif
!if ! /FileExists "${STAGE}/Tattlewick.exe"
  !error "STAGE (${STAGE}) has no Tattlewick.exe; give an absolute path"
!endif
!if ! /FileExists "${ICON}"
  !error "ICON (${ICON}) is not there; give an absolute path"
!endif

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

!define PUBLISHER "The Tattlewick developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tattlewick"

; The game's files, listed from STAGE (see above).
!tempfile FILE_LIST
!system 'sh "${__FILEDIR__}/list-files.sh" "${STAGE}" > "${FILE_LIST}"' = 0
!include /CHARSET=UTF8 "${FILE_LIST}"
!delfile "${FILE_LIST}"

Name "Tattlewick"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Tattlewick"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
SetCompressor /SOLID lzma
ManifestDPIAware true
BrandingText "Tattlewick ${VERSION}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

; The setup program's own version information, as Explorer shows it.
VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "Tattlewick"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "Tattlewick ${VERSION} setup"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER}"

; Every picture the pages show is the game's own: the icon, and down the side of the
; welcome and finish pages assets/art/installer.svg. No header picture, and no
; components page with its check-box pictures: the desktop shortcut is a plain
; check box on the finish page.
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${__FILEDIR__}/installer.bmp"
!define MUI_ABORTWARNING

!define MUI_WELCOMEPAGE_TEXT "Setup will install Tattlewick ${VERSION}, a small game about gossip, for you alone: it needs no administrator.$\r$\n$\r$\nClick Next to continue."
!insertmacro MUI_PAGE_WELCOME
; The licences are for reading: nothing to accept before playing.
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Tattlewick is free to play and to share under these licences."
!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; The game starts from its own folder, like the shortcuts, whatever folder setup ran
; in. The read-me check box, which MUI lets a function answer, is the desktop
; shortcut's.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "&Run Tattlewick"
!define MUI_FINISHPAGE_RUN_FUNCTION RunGame
!define MUI_FINISHPAGE_SHOWREADME ""
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Put a shortcut on the &desktop"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!define MUI_FINISHPAGE_SHOWREADME_FUNCTION MakeDesktopShortcut
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowFinishPage
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE LeaveFinishPage
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

; Returns once the Tattlewick.exe in the folder on the stack is not running, asking the
; player to close it; when they cancel, or at once when silent, the install or
; uninstall stops (status 2) before it has changed anything. Windows lets no program
; open a running program's file for writing: that open failing is the sign.
!macro TATTLEWICK_WAIT_FOR_GAME_CLOSED PREFIX
  Function ${PREFIX}WaitForGameClosed
    Exch $R0
    Push $R1
    ${If} ${FileExists} "$R0\Tattlewick.exe"
      ${Do}
        ClearErrors
        FileOpen $R1 "$R0\Tattlewick.exe" a
        ${IfNot} ${Errors}
          FileClose $R1
          ${Break}
        ${EndIf}
        ${IfNot} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Tattlewick is running from $R0. Close the game, then click Retry.$\r$\n$\r$\nNothing has been changed yet." /SD IDCANCEL IDRETRY`
          Abort "Tattlewick is running: nothing was changed."
        ${EndIf}
      ${Loop}
    ${EndIf}
    Pop $R1
    Pop $R0
  FunctionEnd
!macroend
!insertmacro TATTLEWICK_WAIT_FOR_GAME_CLOSED ""
!insertmacro TATTLEWICK_WAIT_FOR_GAME_CLOSED "un."

; 1 when the install makes the desktop shortcut: asked for with /DESKTOPSHORTCUT, or
; kept from an earlier install.
Var DesktopShortcut
; 1 once every file is in place.
Var Installed

Section "-Tattlewick"
  ; The folder of an earlier install, which may not be the one chosen now.
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  Push $INSTDIR
  Call WaitForGameClosed
  ${If} $0 != ""
    Push $0
    Call WaitForGameClosed
  ${EndIf}
  ${If} ${FileExists} "$DESKTOP\Tattlewick.lnk"
    StrCpy $DesktopShortcut 1
  ${EndIf}
  Call RemoveEarlierInstall
  !insertmacro TATTLEWICK_INSTALL_FILES
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The game reads its data from the folder it starts in.
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\Tattlewick.lnk" "$INSTDIR\Tattlewick.exe"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Tattlewick"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Tattlewick.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ; What the folder holds now, in KiB, as Settings shows it.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0

  ; Made here, not only by the finish page: a silent install shows no page, and a
  ; player who closes the finish page keeps the shortcut they had.
  ${If} $DesktopShortcut == 1
    Call MakeDesktopShortcut
  ${EndIf}
  StrCpy $Installed 1
SectionEnd

Function MakeDesktopShortcut
  SetOutPath "$INSTDIR"
  CreateShortcut "$DESKTOP\Tattlewick.lnk" "$INSTDIR\Tattlewick.exe"
FunctionEnd

; The box starts ticked when the install kept or made the shortcut; unticked, it takes
; the shortcut away again.
Function ShowFinishPage
  ${If} $DesktopShortcut == 1
    ${NSD_Check} $mui.FinishPage.ShowReadme
  ${EndIf}
FunctionEnd

Function LeaveFinishPage
  ${NSD_GetState} $mui.FinishPage.ShowReadme $0
  ${If} $Installed == 1
  ${AndIf} $0 != ${BST_CHECKED}
    Delete "$DESKTOP\Tattlewick.lnk"
  ${EndIf}
FunctionEnd

; An earlier install, found by its uninstall entry, is removed by its own uninstaller,
; run in place (_?=) so that it is done before the new files go in. When it fails the
; install stops there: new files over a half-removed install would leave neither.
Function RemoveEarlierInstall
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\uninstall.exe"
    ClearErrors
    ExecWait '"$0\uninstall.exe" /S _?=$0' $1
    ${If} ${Errors}
      StrCpy $1 "could not be started"
    ${ElseIf} $1 != 0
      StrCpy $1 "ended with status $1"
    ${Else}
      StrCpy $1 ""
    ${EndIf}
    ${If} $1 != ""
      MessageBox MB_OK|MB_ICONSTOP "Setup could not remove the Tattlewick installed in $0: its uninstaller $1. Nothing of the new version was installed.$\r$\n$\r$\nClose anything that uses the files in that folder, then run setup again. Should that fail too, delete $0\uninstall.exe and run setup: it then installs over the earlier files." /SD IDOK
      Abort "The earlier Tattlewick's uninstaller $1."
    ${EndIf}
    Delete "$0\uninstall.exe"
    RMDir "$0"
  ${EndIf}
FunctionEnd

Function RunGame
  SetOutPath "$INSTDIR"
  Exec '"$INSTDIR\Tattlewick.exe"'
FunctionEnd

Function .onInit
  SetShellVarContext current
  ; A silent install makes the desktop shortcut too when asked with /DESKTOPSHORTCUT.
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/DESKTOPSHORTCUT" $1
  ${IfNot} ${Errors}
    StrCpy $DesktopShortcut 1
  ${EndIf}
FunctionEnd

Function un.onInit
  SetShellVarContext current
FunctionEnd

Section "Uninstall"
  Push $INSTDIR
  Call un.WaitForGameClosed
  !insertmacro TATTLEWICK_REMOVE_FILES
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Tattlewick.lnk"
  Delete "$DESKTOP\Tattlewick.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
