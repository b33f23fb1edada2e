; The games' installer for 64-bit Windows: each game's program in Program
; Files, a Start-menu entry for each with the icon its program carries, and an
; uninstaller that removes every file, entry and key the installer made.
; packaging/windows/package gives VERSION, STAGE (the folder of the files),
; OUTFILE and GAMES (an include with a `Game NAME TITLE` line for each game).
; A 64-bit installer: NSIS's default 32-bit one installs nothing under a
; 64-bit Wine, and would put the games under the 32-bit Program Files.
Target amd64-unicode
SetCompressor /SOLID lzma

!define PRODUCT "Allegro games"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\allegro-games"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
RequestExecutionLevel admin
ShowInstDetails show
ShowUninstDetails show

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

!macro Game NAME TITLE
  File "${STAGE}/${NAME}.exe"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}\${TITLE}.lnk" "$INSTDIR\${NAME}.exe" "" "$INSTDIR\${NAME}.exe" 0
!macroend

!macro UninstallGame NAME TITLE
  Delete "$INSTDIR\${NAME}.exe"
  Delete "$SMPROGRAMS\${PRODUCT}\${TITLE}.lnk"
!macroend

Section
  ; The Start-menu entries are every user's, as the programs are.
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  CreateDirectory "$SMPROGRAMS\${PRODUCT}"
  !define Game "!insertmacro Game"
  !include "${GAMES}"
  !undef Game
  File "${STAGE}/README.txt"
  File "${STAGE}/LICENSE.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  !define Game "!insertmacro UninstallGame"
  !include "${GAMES}"
  !undef Game
  RMDir "$SMPROGRAMS\${PRODUCT}"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
