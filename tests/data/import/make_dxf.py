"""Writes the DXF test drawings of the import tests into the folder given, one entity kind each."""
import math
import sys

import ezdxf

out = sys.argv[1]


def drawing(units=4):
    doc = ezdxf.new("R2010", setup=True)
    doc.header["$INSUNITS"] = units
    return doc, doc.modelspace()


doc, msp = drawing()
doc.layers.add("Kontur", color=1, linetype="DASHED", lineweight=50)
msp.add_line((0, 0), (10, 5), dxfattribs={"layer": "Kontur"})
doc.saveas(f"{out}/line.dxf")

doc, msp = drawing()
msp.add_lwpolyline([(0, 0, 0, 0, -1), (10, 0), (10, 10), (0, 10)], format="xyseb", close=True)
msp.add_polyline2d([(0, 0), (5, 5), (9, 0)])
doc.saveas(f"{out}/polylines.dxf")

doc, msp = drawing()
msp.add_circle((10, 10), 10)
msp.add_arc((10, 0), 10, 0, 180)
msp.add_ellipse((20, 10), major_axis=(20, 0), ratio=0.5)
msp.add_ellipse((20, 10), major_axis=(20, 0), ratio=0.5, start_param=0, end_param=math.pi / 2)
doc.saveas(f"{out}/curves.dxf")

doc, msp = drawing()
msp.add_open_spline([(0, 0), (10, 20), (20, 0), (30, 20), (40, 0)], degree=3)
msp.add_spline(fit_points=[(0, 0), (10, 10), (20, 0)])
doc.saveas(f"{out}/splines.dxf")

doc, msp = drawing()
doc.styles.add("Fremd", font="keineschrift.ttf")
msp.add_text("Hallo %%d", height=2.5, rotation=30, dxfattribs={"style": "Fremd"}).set_placement((10, 10))
msp.add_mtext("{\\fArial|b1;Zeile 1}\\PZeile 2", dxfattribs={"char_height": 3, "insert": (20, 20)})
msp.add_line((0, 0), (1, 0))
doc.saveas(f"{out}/texts.dxf")

doc, msp = drawing()
block = doc.blocks.new("Schraube", base_point=(1, 1))
block.add_circle((1, 1), 1)
block.add_line((0, 1), (2, 1), dxfattribs={"color": 0})
msp.add_line((0, 0), (1, 0))
msp.add_blockref("Schraube", (10, 10), dxfattribs={"xscale": 2, "yscale": 2, "rotation": 90, "color": 5})
array = msp.add_blockref("Schraube", (30, 10))
array.grid(size=(1, 3), spacing=(0, 5))
doc.saveas(f"{out}/inserts.dxf")

doc, msp = drawing()
hatch = msp.add_hatch(color=3)
hatch.paths.add_polyline_path([(0, 0), (10, 0), (10, 10), (0, 10)], is_closed=True)
msp.add_point((5, 5))
msp.add_linear_dim(base=(0, 20), p1=(0, 0), p2=(10, 0)).render()
doc.saveas(f"{out}/hatch_dimension.dxf")

doc, msp = drawing(units=1)
doc.layers.add("Aus", color=2).off()
doc.layers.add("Frost", color=2).freeze()
msp.add_line((0, 0), (1, 0), dxfattribs={"layer": "Aus"})
msp.add_line((0, 0), (0, 1), dxfattribs={"layer": "Frost", "true_color": 0x123456})
msp.add_line((0, 0), (1, 1), dxfattribs={"color": 30})
doc.saveas(f"{out}/layers_inch.dxf")
